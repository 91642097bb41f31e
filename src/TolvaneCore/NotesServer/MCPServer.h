#pragma once

#include "TolvaneCore/NotesServer/EpisodeLibrary.h"

namespace tolvane {

/// Answers Model Context Protocol requests about the notes. It keeps no state and changes nothing.
class MCPServer {
public:
    explicit MCPServer(EpisodeLibrary library) : m_library(std::move(library)) {}

    /// Takes any bytes as one JSON-RPC message. Returns the reply as one line without its end, or nothing for a
    /// notification.
    [[nodiscard]] std::optional<QByteArray> handle(const QByteArray& line) const;

private:
    /// Nothing for a method that is not known.
    [[nodiscard]] std::optional<QJsonObject> result(const QString& method, const QJsonObject& params) const;
    [[nodiscard]] QJsonObject callTool(const QJsonObject& params) const;

    EpisodeLibrary m_library;
};

} // namespace tolvane
