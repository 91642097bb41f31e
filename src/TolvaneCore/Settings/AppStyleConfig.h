#pragma once

#include "TolvaneCore/Settings/DictationStyle.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tolvane {

/// A browser page whose title contains `keyword`, in any letter case, gets `style`.
struct TitleRule {
    QString keyword;
    DictationStyle style = DictationStyle::standard;

    bool operator==(const TitleRule&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("keyword", self.keyword);
        field("style", self.style);
    }
};

/// Which style each application gets.
struct AppStyleConfig {
    std::map<QString, DictationStyle> bundleStyles;
    QStringList browserBundleIDs;
    std::vector<TitleRule> browserTitleRules;

    [[nodiscard]] static const AppStyleConfig& defaults();

    /// An application's own style comes first, then a browser's first matching title rule.
    [[nodiscard]] DictationStyle resolve(const std::optional<QString>& bundleID,
                                         const std::optional<QString>& windowTitle) const;

    bool operator==(const AppStyleConfig&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("bundleStyles", self.bundleStyles);
        field("browserBundleIDs", self.browserBundleIDs);
        field("browserTitleRules", self.browserTitleRules);
    }
};

} // namespace tolvane
