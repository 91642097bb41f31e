/*
 * Holds the custom templates and the default id in memory behind one mutex, and hands the whole
 * set to write() after each change. Built-in templates come from SummaryTemplate::builtIn() and
 * are joined in only on reading. The mutex isn't recursive, so code that holds it must not call a
 * method that locks; duplicate() takes no lock itself because save() does.
 */
#include "TolvaneCore/Notes/TemplateStore.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Identifiers.h"

#include <algorithm>

namespace tolvane {

QString TemplateStore::fileURL()
{
    return TolvanePaths::file("templates.json");
}

TemplateStore::TemplateStore(std::optional<QString> path) : m_path(std::move(path))
{
    // When nothing can be loaded, the store starts with no custom templates and the general one as
    // default.
    if (m_path)
        m_stored = JSONFile::load<Stored>(*m_path).value_or(Stored());
}

std::vector<SummaryTemplate> TemplateStore::all() const
{
    std::vector templates = SummaryTemplate::builtIn();
    const std::scoped_lock lock(m_mutex);
    templates.insert(templates.end(), m_stored.custom.begin(), m_stored.custom.end());
    return templates;
}

SummaryTemplate TemplateStore::templateFor(const std::optional<QString>& id) const
{
    const std::scoped_lock lock(m_mutex);
    const QString wanted = id.value_or(m_stored.defaultID);
    // The built-in list comes first, so it wins if a custom template has the same id.
    for (const auto* templates : {&SummaryTemplate::builtIn(), &m_stored.custom}) {
        if (const auto found = std::ranges::find(*templates, wanted, &SummaryTemplate::id); found != templates->end())
            return *found;
    }
    return SummaryTemplate::general();
}

void TemplateStore::setDefault(const QString& id)
{
    const std::scoped_lock lock(m_mutex);
    m_stored.defaultID = id;
    write();
}

void TemplateStore::save(const SummaryTemplate& custom)
{
    if (custom.isBuiltIn)
        return;
    const std::scoped_lock lock(m_mutex);
    const auto existing = std::ranges::find(m_stored.custom, custom.id, &SummaryTemplate::id);
    if (existing == m_stored.custom.end())
        m_stored.custom.push_back(custom);
    else
        *existing = custom;
    write();
}

void TemplateStore::remove(const QString& id)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_stored.custom, [&](const SummaryTemplate& custom) { return custom.id == id; });
    // Otherwise the default would go on naming a template that is gone.
    if (m_stored.defaultID == id)
        m_stored.defaultID = SummaryTemplate::general().id;
    write();
}

SummaryTemplate TemplateStore::duplicate(const SummaryTemplate& original, const QString& name)
{
    // isBuiltIn is left at false even for a copy of a built-in template, because save() ignores
    // those marked true.
    SummaryTemplate copy{uuidText(QUuid::createUuid()), name, original.sections, original.includesTasks};
    save(copy);
    return copy;
}

bool TemplateStore::isWritten() const
{
    const std::scoped_lock lock(m_mutex);
    return m_isWritten;
}

void TemplateStore::write()
{
    // The caller must hold m_mutex. A store without a path has nothing to write and so counts as
    // written.
    m_isWritten = !m_path || JSONFile::save(m_stored, *m_path);
}

} // namespace tolvane
