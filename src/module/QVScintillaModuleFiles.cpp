#include "core/TextLimit.h"
#include "module/QVScintillaModule.h"
#include "module/ScintillaReference.h"
#include "module/TextComparatorSection.h"
#include "module/TextFile.h"

#include <Scintilla.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

// `loadFile` and `saveFile` touch only their handle and the file, so the host may run them on a worker thread.

namespace {

using QV::maxDocumentBytes;

struct QVSciFileLoader final : QVFile {
    std::wstring path;
    uint32_t maxBytes = 0;
    QV::LoaderReference loader; ///< Null after a failure.
    bool loaded = false;
    QV::TextEncoding encoding = QV::TextEncoding::plain;
};

struct QVSciFileSaver final : QVFile {
    std::wstring path;
    /// A copy, because forced edits get past the read-only flag.
    std::string text;
    QV::TextEncoding encoding = QV::TextEncoding::plain;
    /// The document that this save made read-only; the editor may show another by the finish. Null if it was read-only
    /// already, be it only for another save.
    QV::DocumentReference locked;
};

void load(QVSciFileLoader& handle) {
    QV::LoaderReference loader = std::move(handle.loader);
    if (!loader) throw std::system_error(EINVAL, std::generic_category());

    const QV::FileText file =
        QV::readText(*QV::openForReading(handle.path), std::min<size_t>(handle.maxBytes, maxDocumentBytes + 1));
    if (file.text.size() > maxDocumentBytes) throw std::system_error(EFBIG, std::generic_category());
    // In one piece: fed in chunks, the document would move its whole text each time it grows.
    if (loader->AddData(file.text.data(), std::ssize(file.text)) != SC_STATUS_OK) throw std::bad_alloc();

    handle.loader = std::move(loader);
    handle.loaded = true;
    handle.encoding = file.encoding;
}

/// A failed save leaves no file where there was none; the first error is the one to report.
void removeCreated(std::unique_ptr<QV::IBinaryFile> file, const std::wstring& path) {
    file.reset(); // It must be closed to be removed.
    try {
        QV::removeFile(path);
    } catch (const std::system_error&) {
        // The host sees the save's own error.
    }
}

/// Turns a failure of the work into false and the C runtime's text for it, or the text of an encoding error.
bool succeeds(const std::function<void()>& work, std::string* errorText) {
    int errorNumber = 0;
    try {
        work();
        return true;
    } catch (const QV::EncodingError& error) {
        if (errorText) *errorText = error.what();
        return false;
    } catch (const std::system_error& error) {
        errorNumber = error.code().value();
    } catch (const std::bad_alloc&) {
        errorNumber = ENOMEM;
    }
    if (errorText) *errorText = std::strerror(errorNumber);
    return false;
}

} // namespace

void QVScintillaModule::createFileLoader(QVFile** loader, const std::wstring& path, uint32_t maxBytes) {
    auto handle = std::make_unique<QVSciFileLoader>();
    handle->path = path;
    handle->maxBytes = maxBytes;
    handle->loader.reset(reinterpret_cast<Scintilla::ILoader*>(send(SCI_CREATELOADER, 0, SC_DOCUMENTOPTION_DEFAULT)));
    if (!handle->loader) throw std::bad_alloc();
    *loader = handle.release();
}

bool QVScintillaModule::loadFile(QVFile* loader, std::string* errorText) {
    auto& handle = dynamic_cast<QVSciFileLoader&>(*loader);
    return handle.loaded || succeeds([&] { load(handle); }, errorText);
}

void QVScintillaModule::finishLoad(QVFile* loader) {
    const std::unique_ptr<QVFile> owned(loader);
    auto* handle = dynamic_cast<QVSciFileLoader*>(loader);
    if (!handle || !handle->loaded) return;
    requireReplaceableDocument();

    // The loader's reference becomes the document's.
    const QV::DocumentReference document(
        static_cast<Scintilla::IDocumentEditable*>(handle->loader.release()->ConvertToDocument()));
    comparatorSection->leaveDocument();
    send(SCI_SETDOCPOINTER, 0, document.get());
    resetDocument();
    fileEncoding = handle->encoding;
    // The control reports no added lines for a new document.
    updateLineNumberWidth();
}

void QVScintillaModule::createFileSaver(QVFile** saver, const std::wstring& path) {
    auto handle = std::make_unique<QVSciFileSaver>();
    handle->path = path;
    // What a comparison put before the text is not the user's, and never reaches their file, nor after lines that
    // were written above it.
    handle->text = textControl()->getCharacterPointer();
    if (const std::optional<int64_t> line = comparatorSection->blankLeadingLine())
        handle->text.erase(static_cast<size_t>(*line), 1);
    handle->encoding = fileEncoding;
    if (isEditable()) handle->locked = QV::newReferenceTo(shownDocument());
    setEditable(false);
    *saver = handle.release();
}

bool QVScintillaModule::saveFile(QVFile* saver, std::string* errorText) {
    const auto& handle = dynamic_cast<const QVSciFileSaver&>(*saver);
    return succeeds(
        [&] {
            // Before the file is opened, so that a text that the encoding cannot hold leaves it alone.
            std::string encoded;
            std::string_view bytes = handle.text;
            if (handle.encoding != QV::TextEncoding::plain)
                bytes = encoded = QV::encodeText(handle.text, handle.encoding);
            bool created = false;
            std::unique_ptr<QV::IBinaryFile> file = QV::openForUpdate(handle.path, created);
            try {
                QV::writeText(*file, bytes);
            } catch (...) {
                if (created) removeCreated(std::move(file), handle.path);
                throw;
            }
        },
        errorText);
}

void QVScintillaModule::finishSave(QVFile* saver) {
    const std::unique_ptr<QVFile> owned(saver);
    const auto* handle = dynamic_cast<const QVSciFileSaver*>(saver);
    if (handle && handle->locked) handle->locked->MakeEditable();
}
