/*
 * Declares the two calibration history pages. Each one exposes its controller and list so other
 * code can reach them, and keeps a flag so its controller is started only on the first show.
 */
#pragma once

#include "kit/scaffold_app.h"

class HistoricoCalcarioBandejaController;
class HistoricoCalcarioTotalController;
class RecordListView;

// The saved tray calibrations, with "+" for a new one.
class HistoricoCalcarioBandejaPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HistoricoCalcarioBandejaPage(QWidget* parent = nullptr);
    HistoricoCalcarioBandejaController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    HistoricoCalcarioBandejaController* m_controller;
    RecordListView* m_list;
    // Set in `showEvent` before `initController` is called, so later shows skip the load.
    bool m_loaded = false;
};

// The saved total-collection calibrations, with "+" for a new one.
class HistoricoCalcarioTotalPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HistoricoCalcarioTotalPage(QWidget* parent = nullptr);
    HistoricoCalcarioTotalController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    HistoricoCalcarioTotalController* m_controller;
    RecordListView* m_list;
    bool m_loaded = false;
};
