#pragma once

#include "liming/ui/calagem_um_calcario_controller.h"
#include "liming/usa_buffer_ph_calibration_profile.h"

// The US buffer-pH method: a calibration profile, the target pH among the
// profile's three, the laboratory's buffer pH and the lime.
class UsaBufferPhController : public CalagemUmCalcarioController {
    Q_OBJECT
public:
    explicit UsaBufferPhController(QObject* parent = nullptr);

    const UsaBufferPhCalibrationProfile& profile() const { return m_profile; }
    std::optional<double> phAlvo() const { return m_alvo; }
    std::optional<double> phBuffer() const { return m_buffer; }

    QCoro::Task<> setCalibrationProfile(QWidget* page);
    QCoro::Task<> setpH(QWidget* page);
    void deletepH();
    QCoro::Task<> setPhBuffer(QWidget* page);
    void deletePhBuffer();
    // Direct choices (what the pickers end in). Another profile clears the
    // target and the dose; the same one changes nothing.
    void escolheProfile(const UsaBufferPhCalibrationProfile& profile);
    void escolhePh(std::optional<double> ph);
    void escolhePhBuffer(std::optional<double> ph);

    // The profile's target equal to the value, else the nearest (the first
    // on ties); none for none.
    static std::optional<double> normalizeTargetPh(const UsaBufferPhCalibrationProfile& profile,
                                                   std::optional<double> ph);

protected:
    QString rotuloRelatorio(const AppLocalizations& texts) const override;
    void restaurarEntradas(const Calagem& calagem) override;
    void preencherEntradas(Calagem& calagem) const override;
    bool reaberturaSilenciosa() const override { return true; }
    std::optional<Falta> primeiraFalta(const AppLocalizations& texts) const override;
    DoseCalagem formula(const AnaliseApi& analise, const CalcarioApi& calcario) const override;

private:
    UsaBufferPhCalibrationProfile m_profile;
    std::optional<double> m_alvo;
    std::optional<double> m_buffer;
};
