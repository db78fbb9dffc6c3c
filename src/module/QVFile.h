#pragma once

/// A load or a save in progress. The module's create operation makes it and the matching finish operation deletes it.
struct QVFile {
    QVFile() = default;
    QVFile(const QVFile&) = delete;
    QVFile& operator=(const QVFile&) = delete;
    virtual ~QVFile() = default;
};
