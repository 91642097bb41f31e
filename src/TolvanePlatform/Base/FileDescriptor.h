#pragma once

#include <QByteArrayView>
#include <QString>

#include <span>
#include <utility>

namespace tolvane {

/// Owns an open file. Every failure is a `SystemError`.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    /// Takes the flags of open(2). A new file is the user's alone, and child processes do not inherit it.
    [[nodiscard]] static FileDescriptor open(const QString& path, int flags);

    [[nodiscard]] int get() const { return m_descriptor; }
    [[nodiscard]] bool isOpen() const { return m_descriptor >= 0; }
    [[nodiscard]] qint64 size() const;

    /// Returns how much of `buffer` was filled; 0 at the end.
    [[nodiscard]] std::size_t read(std::span<char> buffer) const;
    void writeAll(QByteArrayView bytes) const;
    void sync() const;

    /// Unlike the destructor, this reports a write error that only shows on closing.
    void close();

private:
    int m_descriptor = -1;
};

} // namespace tolvane
