#pragma once

#include "calibration/stopwatch.h"
#include "calibration/valor_coleta.h"
#include "common/text_editing_controller.h"

#include <QObject>

#include <optional>

class AppLocalizations;
class QTimer;

// The measurement of one nozzle: the stopwatch (a tick every 100 ms while it
// runs), the typed time and volume, all written into the reading at once.
class QuantidadeTempoController : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    explicit QuantidadeTempoController(Stopwatch::Clock clock = {}, QObject* parent = nullptr);
    ~QuantidadeTempoController() override;

    ValorColetaPtr valor;
    TextEditingController tempo;
    TextEditingController quantidade;
    Stopwatch stopwatch;

    void initController(ValorColetaPtr reading);
    void toggleTimer();
    void resetTimer();
    // One tick: the elapsed seconds into the time field and the reading.
    void updateTime();
    void setTempo(double value);
    void setQuantidade(double value);

    bool isRunning() const { return m_running; }
    // What the clock shows: the stopwatch once started here, else the reading's time.
    QString clockText() const;
    bool canSave() const;
    // The time or volume given outside its range (an hour and more, 100 L and
    // more from one nozzle); 0 is a value not given.
    std::optional<QString> failure(const AppLocalizations& texts) const;

signals:
    void changed();

private:
    QTimer* m_timer = nullptr;
    bool m_running = false;
    bool m_used = false;
};
