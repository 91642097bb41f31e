#pragma once

#include <QtGlobal>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tolvane::Text {

/// How many insertions, deletions and substitutions turn one list of words or characters into the other.
template <class List>
[[nodiscard]] qsizetype editDistance(const List& from, const List& to)
{
    std::vector<qsizetype> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const auto& item : from) {
        qsizetype diagonal = row[0]++;
        for (qsizetype index = 1; index < std::ssize(row); ++index) {
            const qsizetype substitution = diagonal + (item == to[index - 1] ? 0 : 1);
            diagonal = row[index];
            row[index] = std::min({substitution, row[index] + 1, row[index - 1] + 1});
        }
    }
    return row.back();
}

} // namespace tolvane::Text
