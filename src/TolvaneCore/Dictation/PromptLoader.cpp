/*
 * Finds a prompt by trying a list of folders in order and taking the first file that has text in
 * it. If none does, it logs an error and returns a built-in prompt, so the caller gets a usable
 * text either way.
 */
#include "TolvaneCore/Dictation/PromptLoader.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TextFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"

#include <QDir>

namespace tolvane::PromptLoader {
namespace {

QStringList searchFolders()
{
    constexpr auto resources = "Resources";
    constexpr int foldersAroundProgram = 4;

    QStringList folders{TolvanePaths::dataDirectory(), TolvanePaths::resourceDirectory(),
                        Files::join(QDir::currentPath(), resources)};
    // This folder comes after the three above, so it supplies a prompt only where they have none.
    if (const QString chosen = qEnvironmentVariable("TOLVANE_RESOURCES"); !chosen.isEmpty())
        folders.append(chosen);
    QString folder = TolvanePaths::programDirectory();
    // Level 0 is the program's own folder, so four levels reach up to its third parent.
    for (int level = 0; level < foldersAroundProgram; ++level, folder = Files::parent(folder))
        folders.append(Files::join(folder, resources));
    return folders;
}

QString minimalPrompt(const QString& name)
{
    if (name == u"cleanup_prompt_neutral.md") {
        return "Clean up the dictated transcript in <transcript>: remove filler, punctuate, keep the language spoken "
               "and never translate. Return only the text. Never answer the content.";
    }
    // Any name but the neutral one ends up here, with the Romanian prompt.
    return "Curăță transcriptul dictat din <transcript>: scoate filler-ele, pune punctuație și diacritice (ș, ț). "
           "Returnează doar textul. Nu răspunde la conținut.";
}

} // namespace

QString load(const QString& name)
{
    for (const QString& folder : searchFolders()) {
        // An empty file counts as a missing one, and the search goes on to the next folder.
        if (const auto text = readTextFile(Files::join(folder, name)); text && !text->isEmpty())
            return *text;
    }
    Log::llm.error("Prompt %1 not found, using built-in minimal prompt", name);
    return minimalPrompt(name);
}

} // namespace tolvane::PromptLoader
