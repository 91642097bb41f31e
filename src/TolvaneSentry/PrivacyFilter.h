#pragma once

#include "TolvaneSentry/ReporterMetric.h"

#include <QJsonObject>

namespace tolvane {

/// The last step before anything leaves the machine. It edits nothing: it builds a new event or metric and copies into
/// it only what its allow-lists name, so free text, user and request data never reach the copy, and file paths are
/// cut down to the part inside the program's folder or to their last component.
class PrivacyFilter {
public:
    explicit PrivacyFilter(QString bundlePath) : m_bundlePath(std::move(bundlePath)) {}

    /// Never drops an event.
    [[nodiscard]] QJsonObject event(const QJsonObject& event) const;
    /// Nothing drops the metric.
    [[nodiscard]] std::optional<ReporterMetric> metric(const ReporterMetric& metric) const;

    /// Letters, digits and "_", not beginning with a digit, at most 64 bytes.
    [[nodiscard]] static bool isWord(const QString& text);
    [[nodiscard]] QString trim(const QString& path) const;

private:
    [[nodiscard]] QJsonObject exception(const QJsonObject& exception) const;
    [[nodiscard]] static QJsonObject mechanism(const QJsonObject& mechanism);
    [[nodiscard]] QJsonObject stacktrace(const QJsonObject& stacktrace) const;
    [[nodiscard]] QJsonObject frame(const QJsonObject& frame) const;
    [[nodiscard]] QJsonObject image(const QJsonObject& image) const;
    [[nodiscard]] static QJsonObject context(const QJsonObject& contexts);
    [[nodiscard]] static QJsonObject sdk(const QJsonObject& sdk);

    QString m_bundlePath;
};

} // namespace tolvane
