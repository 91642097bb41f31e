/*
 * Hashes text one UTF-8 byte at a time, wrapping modulo 2^64; empty text gives the offset basis.
 */
#include "TolvaneCore/Text/Hashing.h"

#include <QByteArray>

namespace tolvane::Hashing {

std::uint64_t fnv(QStringView text)
{
    constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t prime = 0x100000001b3;
    std::uint64_t hash = offsetBasis;
    // The cast below keeps bytes above 0x7F from being sign-extended.
    for (const char byte : text.toUtf8())
        hash = (hash ^ static_cast<unsigned char>(byte)) * prime;
    return hash;
}

} // namespace tolvane::Hashing
