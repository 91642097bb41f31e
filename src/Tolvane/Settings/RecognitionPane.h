#pragma once

#include "Tolvane/Settings/SettingsRows.h"

namespace tolvane {

/// For developers: the speech provider and mode, the language models, when cleanup is skipped and how long it may
/// take; then what the services cost so far, at prices the user can change.
class RecognitionPane : public QWidget {
    Q_OBJECT

public:
    explicit RecognitionPane(AppState& state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] InstrumentSection* recognitionSection();
    [[nodiscard]] InstrumentSection* costsSection();
    [[nodiscard]] QWidget* modelPicker(const QString& name, QString TolvaneSettings::*field);
    void addPriceRow(QVBoxLayout* rows, const QString& title, std::vector<std::pair<QString, double Prices::*>> prices,
                     const QString& hint = {});
    void addModelPriceRow(QVBoxLayout* rows, const QString& model);
    [[nodiscard]] TextField* priceField(const QString& name, std::function<double(const Prices&)> read,
                                        std::function<void(Prices&, double)> write);
    void edit(const std::function<void(TolvaneSettings&)>& change);
    void showSettings();

    AppState& m_state;
    Label* m_problem;
    SegmentedPicker* m_provider;
    SegmentedPicker* m_mode;
    std::vector<std::pair<Picker*, QString TolvaneSettings::*>> m_models;
    Stepper* m_threshold;
    Slider* m_timeout;
    Label* m_timeoutText;
    Label* m_today;
    Label* m_month;
    Label* m_total;
    /// Each field, with how to show what is stored.
    std::vector<std::pair<TextField*, std::function<double(const Prices&)>>> m_prices;
};

} // namespace tolvane
