#pragma once

#include "kit/scaffold_app.h"

#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;

// Generates one PDF report, shows it inside the application and offers to
// share it, open it with its default application, or print it. One page
// serves every report: the caller gives the generation (answering the written
// file, or nothing) and the text that goes with a shared file.
class ReportPreviewPage : public ScaffoldApp {
    Q_OBJECT
public:
    using Generator = std::function<QCoro::Task<std::optional<QString>>()>;
    // When the report is generated: once the page's first frame is shown,
    // or as soon as the page is created (reports that ask for it).
    enum class Start { afterFirstFrame, atOnce };

    // `shareText` is fetched when shared, so it follows the language in force.
    ReportPreviewPage(Generator generate, std::function<QString()> shareText, QWidget* parent = nullptr);
    ReportPreviewPage(Generator generate, std::function<QString()> shareText, Start start, QWidget* parent = nullptr);
    ~ReportPreviewPage() override;

    // The written report, empty until it is ready.
    QString file() const { return m_file; }
    bool isReady() const;
    // The report or the viewer failed: the message shows in place of the spinner.
    bool hasFailed() const { return m_failed; }
    QWidget* failureMessage() const { return m_failure; }
    // The viewer (a QPdfView of the extras library), or nothing when that library is missing.
    QWidget* view() const { return m_view; }
    // The pages of the report shown, 0 until it is ready.
    int pageCount() const;
    QWidget* actionBar() const { return m_actionBar; }
    QToolButton* shareButton() const { return m_share; }
    QToolButton* openButton() const { return m_open; }
    QToolButton* printButton() const { return m_print; }

    QCoro::Task<> shareFile();
    QCoro::Task<> openFile();
    QCoro::Task<> printFile();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> getFile();
    void start();
    void fail();
    void retranslate();
    void rebuild();

    Generator m_generate;
    std::function<QString()> m_shareText;
    bool m_started = false;
    bool m_failed = false;
    QString m_file;
    QWidget* m_view = nullptr;
    QStackedWidget* m_stack;
    QWidget* m_failure;
    QLabel* m_failureText;
    QWidget* m_actionBar;
    QToolButton* m_share;
    QToolButton* m_open;
    QToolButton* m_print;
};
