/*
 * Builds the built-in summary templates and works out the name a template is shown under. A
 * factory function returns a new value with a fixed id, a Romanian name and its sections in the
 * order listed, and builtIn() gathers the factories' results into one shared list. The id ties
 * things together: displayName() uses it to find a label to translate, and TemplateStore searches
 * by it and saves it as the default. A new template therefore needs a factory, a place in
 * builtIn() and a label in displayName().
 */
#include "TolvaneCore/Notes/SummaryTemplate.h"

#include "TolvanePlatform/Base/Localized.h"

#include <map>

namespace tolvane {

// TemplateStore starts with this id as the default, goes back to it when the default is removed,
// and returns this template for an id it can't find. If the id changed, saved defaults with the
// old one would get here only through that last fallback.
SummaryTemplate SummaryTemplate::general()
{
    return {
        .id = "general",
        .name = "General",
        .sections =
            {
                {"Rezumat", "3–6 propoziții: despre ce a fost ședința și la ce s-a ajuns."},
                {"Decizii", "Listă cu ce s-a hotărât. Dacă nu s-a hotărât nimic, scrie „Nicio decizie.”"},
                {"Întrebări deschise", "Ce a rămas nelămurit. Dacă nu e nimic, omite secțiunea."},
            },
        .includesTasks = true,
        .isBuiltIn = true,
    };
}

SummaryTemplate SummaryTemplate::sales()
{
    return {
        .id = "sales",
        .name = "Vânzări",
        .sections =
            {
                {"Rezumat", "3–5 propoziții despre discuție și unde a rămas."},
                {"Ce vrea clientul", "Listă cu nevoile spuse de client."},
                {"Obiecții", "Listă cu ce l-a făcut pe client să ezite."},
                {"Buget și calendar", "Sume și termene spuse. Dacă nu s-au spus, scrie asta."},
            },
        .includesTasks = true,
        .isBuiltIn = true,
    };
}

SummaryTemplate SummaryTemplate::oneOnOne()
{
    return {
        .id = "one-on-one",
        .name = "1:1",
        .sections =
            {
                {"Rezumat", "2–4 propoziții despre discuție."},
                {"Cum îi merge", "Cum se simte persoana și ce o preocupă."},
                {"Feedback", "Ce feedback s-a dat, în ambele sensuri."},
            },
        .includesTasks = true,
        .isBuiltIn = true,
    };
}

// No checklist follows this one; what was agreed to happen next goes under the last section
// instead.
SummaryTemplate SummaryTemplate::interview()
{
    return {
        .id = "interview",
        .name = "Interviu",
        .sections =
            {
                {"Rezumat", "3–5 propoziții despre candidat."},
                {"Experiență", "Listă cu ce a făcut, cu cifrele spuse."},
                {"Puncte tari", "Listă, cu exemple din discuție."},
                {"Semne de întrebare", "Listă cu ce a rămas neclar sau îngrijorător."},
                {"Pasul următor", "Ce s-a stabilit că urmează."},
            },
        .includesTasks = false,
        .isBuiltIn = true,
    };
}

SummaryTemplate SummaryTemplate::standup()
{
    return {
        .id = "standup",
        .name = "Standup",
        .sections =
            {
                {"Făcut", "Listă, pe persoane dacă se poate."},
                {"Urmează", "Listă, pe persoane dacă se poate."},
                {"Blocaje", "Listă. Dacă nu sunt, omite secțiunea."},
            },
        .includesTasks = false,
        .isBuiltIn = true,
    };
}

// Three sections ask for times: a range for topics, a minute for the best moments, a start and an
// end for clips. The model can fill them in only if the transcript it is given carries times.
SummaryTemplate SummaryTemplate::podcast()
{
    return {
        .id = "podcast",
        .name = "Podcast",
        .sections =
            {
                {"Rezumat", "3–6 propoziții despre episod."},
                {"Subiecte principale", "Listă de subiecte, fiecare cu intervalul de timp (mm:ss–mm:ss)."},
                {"Cele mai bune momente", "Listă de replici sau povești, fiecare cu minutul."},
                {"Idei de titlu", "5 titluri, fiecare pe rând."},
                {"Fragmente de tăiat", "Listă de fragmente bune pentru clipuri scurte, cu început și sfârșit."},
            },
        .includesTasks = false,
        .isBuiltIn = true,
    };
}

// The list is made on the first call, once even if several threads arrive together, and lives
// until the program ends. That is why TemplateStore::templateFor can take its address. Its order
// is also the order in TemplateStore::all().
const std::vector<SummaryTemplate>& SummaryTemplate::builtIn()
{
    static const std::vector all{general(), sales(), oneOnOne(), interview(), standup(), podcast()};
    return all;
}

QString SummaryTemplate::displayName() const
{
    static const std::map<QString, const char*> labels{
        {"general", "General"},     {"sales", "Sales"},     {"one-on-one", "1:1"},
        {"interview", "Interview"}, {"standup", "Standup"}, {"podcast", "Podcast"},
    };
    const auto label = labels.find(id);
    // Both checks count. A custom template keeps its own name even if its id is "sales", and a
    // built-in one without a label falls back to its Romanian name. The built-in "sales" shows the
    // translation of "Sales", not "Vânzări".
    return isBuiltIn && label != labels.end() ? localized(label->second) : name;
}

} // namespace tolvane
