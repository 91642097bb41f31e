#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane {

/// What the user is looking for, whatever its letter case and its Romanian diacritics. Other accents count: "cafe"
/// does not find "café". A blank query finds nothing.
class SearchQuery {
public:
    explicit SearchQuery(const QString& typed);

    [[nodiscard]] bool occursIn(const QString& text) const;
    /// In its title, its summary or any one of its lines.
    [[nodiscard]] bool occursIn(const SavedNote& note) const;

private:
    QString m_folded;
};

} // namespace tolvane
