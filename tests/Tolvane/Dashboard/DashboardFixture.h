/*
 * Builds a dashboard window over working stores for each test, with helpers that add content, open
 * pages and act on widgets by name. Members are built in the order they are declared, from the
 * keyring through the state and the model to the window, and destroyed in reverse. Changes go to
 * the stores first; the helpers then have the model read them again and wait for its signal.
 */
#pragma once

#include "Tolvane/Dashboard/DashboardWindow.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Notes/SampleNotes.h"
#include "support/StandIns/StandIns.h"
#include "support/Widgets/Widgets.h"

namespace tolvane {

/// The real window over real stores, a keyring and the stand-ins of the services, with the user's own keys.
class DashboardFixture : public testing::Test {
protected:
    DashboardFixture()
    {
        DisplayOptions::force(DisplayOptions{.reduceMotion = true});
        // The state is still reading its keys when its constructor returns; the settings are
        // edited only once that is over.
        EXPECT_TRUE(waitFor([&] { return !state.readingKeys(); }));
        state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });
    }

    ~DashboardFixture() override
    {
        // Runs before any member is destroyed, as work in the background may still use the state
        // or the model.
        stopBackgroundWork(30s);
        // The override holds for the whole process, so it is lifted before the next test.
        DisplayOptions::force(std::nullopt);
    }

    /// A meeting with two voices, a summary and one task.
    static SavedNote planning()
    {
        // The parts agree with each other: [00:42] in the summary points at the line of voice A at
        // 42 s, and 2538 s is 42 min 18 s.
        SavedNote note = sampleNote("Planning", 18,
                                    {{MeetingSpeaker::me, 4s, "Shall we book the studio?"},
                                     {MeetingSpeaker::them, 42s, "Ședința e vineri.", "A"},
                                     {MeetingSpeaker::them, 50s, "I will send the offer.", "B"}});
        note.duration = 2538s;
        note.summary =
            "## Plan\nThe studio is free on Friday [00:42].\n- Film early\n## Tasks\n- [ ] Ana: send the offer";
        // Parsed from the summary instead of written out, so the tasks cannot drift from its text.
        note.tasks = MeetingTask::parse(*note.summary);
        return note;
    }

    SavedNote add(const SavedNote& note)
    {
        EXPECT_TRUE(state.notes->save(note));
        reload();
        return note;
    }

    // Without `raw`, the entry counts as a dictation that the cleanup left as it was.
    void addDictation(const QString& cleaned, const QString& raw = {})
    {
        state.history->add({.id = QUuid::createUuid(),
                            .date = clock.now(),
                            .raw = raw.isEmpty() ? cleaned : raw,
                            .cleaned = cleaned,
                            .appName = "Mail",
                            .provider = "groq",
                            .cleanupPath = "llm",
                            .latencies = {.stt = 0.4s}});
        // Flushed before the version goes up, so that whoever reads the history on that change
        // finds the entry.
        state.flush();
        state.bumpHistoryVersion();
    }

    /// Returns once the edits made so far are stored and the pages show what is on disk.
    void reload()
    {
        bool loaded = false;
        // Lives only as long as this call, which ends the connection before `loaded`, captured by
        // reference, goes out of scope. Connecting ahead of the reload means the signal cannot be
        // missed.
        const QObject receiver;
        QObject::connect(&model, &DashboardModel::notesChanged, &receiver, [&] { loaded = true; });
        model.reload();
        EXPECT_TRUE(waitFor([&] { return loaded; }));
    }

    // A note that is gone comes back as an empty `SavedNote`, so a comparison fails instead of the
    // test crashing.
    SavedNote stored(const SavedNote& note)
    {
        reload();
        return state.notes->note(note.id).value_or(SavedNote());
    }

    void open(DashboardSection section)
    {
        model.show(section);
        Widgets::show(window);
    }

    void open(const SavedNote& note)
    {
        model.setSelected(note.id);
        open(DashboardSection::meetings);
    }

    bool shows(const QString& name) { return Widgets::shows(window, name); }
    // Waits for something that appears after background work, where `shows` looks just once.
    [[nodiscard]] bool comesToShow(const QString& name)
    {
        return waitFor([&] { return shows(name); });
    }
    void click(const QString& name) { Widgets::click(window, name); }
    void type(const QString& name, const QString& text) { Widgets::type(window, name, text); }
    void press(Qt::Key key) { Widgets::press(window, key); }

    // Reads the badge as the accessible value of the sidebar row, so it checks what assistive
    // technology is told, not what is painted.
    QString badge(const QString& section)
    {
        QWidget& row = Widgets::find(Widgets::find(window, "Sidebar"), section);
        return QAccessible::queryAccessibleInterface(&row)->text(QAccessible::Value);
    }

    // The first member, so the keyring runs and holds both keys before `state` is built and reads
    // them. It is also the last to go.
    struct Keyring {
        Keyring()
        {
            desktop.startKeyring();
            const KeychainKeyStore keys("com.tolvane.mac");
            EXPECT_TRUE(keys.set(AnthropicStandIn::key, APIKeyName::anthropic));
            EXPECT_TRUE(keys.set(AssemblyAIStandIn::key, APIKeyName::assemblyAI));
        }
        PrivateDesktop desktop;
    } keyring;
    StandIns services;
    TestClock clock;
    AppState state{clock};
    DashboardModel model{state};
    MeetingRecorder recorder{state};
    int meetingRequests = 0;
    QStringList reinserted;
    /// Where "Insert again" sends its text besides `reinserted`, when a test sets it.
    std::function<void(const QString&)> reinsertInto;
    // The callbacks capture `this`, and only record what the window asks for, so a test can check
    // it afterwards.
    const DashboardActions actions{
        .onStartMeeting = [this] { ++meetingRequests; },
        .onReinsert =
            [this](const QString& text) {
                reinserted.append(text);
                if (reinsertInto)
                    reinsertInto(text);
            },
    };
    // Declared last and so destroyed first, while the model, the recorder and the actions it was
    // given still exist.
    DashboardWindow window{model, recorder, actions};
};

} // namespace tolvane
