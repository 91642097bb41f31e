/*
 * Digs the GNU build id out of a 64-bit ELF file and formats it as a GUID. `buildIdOf` reads the
 * file header, walks the program headers and hands each note segment of acceptable size to
 * `idInNotes` until one yields an id. Nothing throws here on a malformed file: a failed check or a
 * short read leads to an empty result, which `debugIdentifier` passes on as an empty string.
 */
#include "TolvanePlatform/Reporting/BuildId.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <elf.h>

namespace tolvane {
namespace {

constexpr qint64 longestHeaders = 1 << 16;
constexpr quint32 buildIdNote = NT_GNU_BUILD_ID;

template <class T>
bool readAt(QFile& file, qint64 offset, T& value)
{
    return file.seek(offset) && file.read(reinterpret_cast<char*>(&value), sizeof(T)) == sizeof(T);
}

qsizetype aligned(qsizetype size)
{
    // Rounds up to a multiple of 4, as note fields are padded: 5 becomes 8, and 4 stays 4.
    return (size + 3) & ~qsizetype(3);
}

// Walks notes of a 12-byte header, a padded name and a padded description. For the name "GNU" and
// a 20-byte id at offset 0, the name is at 12, the id at 16 and the next note at 36.
QByteArray idInNotes(const QByteArray& notes)
{
    qsizetype at = 0;
    while (at + qsizetype(sizeof(Elf64_Nhdr)) <= notes.size()) {
        Elf64_Nhdr header{};
        memcpy(&header, notes.constData() + at, sizeof(header));
        const qsizetype name = at + qsizetype(sizeof(header));
        const qsizetype description = name + aligned(header.n_namesz);
        const qsizetype next = description + aligned(header.n_descsz);
        // A note that claims more than there is ends the search, so the reads below stay inside
        // the data.
        if (next > notes.size())
            break;
        // The name's length of 4 includes its terminating zero, which is compared too.
        if (header.n_type == buildIdNote && header.n_namesz == 4 && memcmp(notes.constData() + name, "GNU", 4) == 0)
            return notes.mid(description, header.n_descsz);
        at = next;
    }
    return {};
}

} // namespace

QByteArray buildIdOf(const QString& path)
{
    QFile file(path);
    Elf64_Ehdr elf{};
    // The entry size must match the struct, because the loop below reads each program header
    // straight into it.
    if (!file.open(QIODevice::ReadOnly) || !readAt(file, 0, elf) || memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 ||
        elf.e_ident[EI_CLASS] != ELFCLASS64 || elf.e_phentsize != sizeof(Elf64_Phdr))
        return {};
    for (int index = 0; index < elf.e_phnum; ++index) {
        Elf64_Phdr segment{};
        if (!readAt(file, qint64(elf.e_phoff) + qint64(index) * elf.e_phentsize, segment))
            return {};
        // The size comes from the file itself, so it is capped at 64 KiB before memory is spent on
        // it. Other note segments are still tried.
        if (segment.p_type != PT_NOTE || segment.p_filesz > quint64(longestHeaders) ||
            !file.seek(qint64(segment.p_offset)))
            continue;
        if (QByteArray id = idInNotes(file.read(qint64(segment.p_filesz))); !id.isEmpty())
            return id;
    }
    return {};
}

QString debugIdentifier(const QByteArray& buildId)
{
    if (buildId.isEmpty())
        return {};
    QByteArray guid = buildId.left(16);
    // A shorter id is filled up with zero bytes, so that the slices below always find 32 hex
    // digits.
    guid.append(QByteArray(16 - guid.size(), '\0'));
    // An id that starts 01 02 03 04 05 06 07 08 gives "04030201-0605-0807-"; the remaining eight
    // bytes keep their order.
    std::reverse(guid.begin(), guid.begin() + 4);
    std::reverse(guid.begin() + 4, guid.begin() + 6);
    std::reverse(guid.begin() + 6, guid.begin() + 8);
    const QString hex = QString::fromLatin1(guid.toHex());
    return hex.sliced(0, 8) + u'-' + hex.sliced(8, 4) + u'-' + hex.sliced(12, 4) + u'-' + hex.sliced(16, 4) + u'-' +
           hex.sliced(20);
}

} // namespace tolvane
