#pragma once

namespace QV {

/// Gives a plain container a type record, by which a handle to it can be told from a handle to any other object.
struct HandleKind {
    HandleKind() = default;
    HandleKind(const HandleKind&) = default;
    HandleKind(HandleKind&&) = default;
    HandleKind& operator=(const HandleKind&) = default;
    HandleKind& operator=(HandleKind&&) = default;
    virtual ~HandleKind() = default;
};

} // namespace QV
