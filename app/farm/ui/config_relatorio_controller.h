#pragma once

#include "farm/profissional_api.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;
class TextEditingController;

// The report settings: whether reports are customised, the logo, and the
// professional's data. The profile is written only by `salvar`; the logo file
// is written on each completed pick and removed on delete, at once.
class ConfigRelatorioController : public QObject {
    Q_OBJECT
public:
    // How an image is chosen and cropped; the platform's by default.
    struct Services {
        std::function<QCoro::Task<std::optional<QString>>()> gallery;
        std::function<QCoro::Task<std::optional<QString>>(QWidget*, QString)> crop;
    };

    // Starts loading without waiting for it.
    explicit ConfigRelatorioController(QObject* parent = nullptr, Services services = {});
    ~ConfigRelatorioController() override;

    bool loading() const { return m_loading; }
    // A chosen logo is being stored (on a worker): the page shows its busy
    // layer and cannot be left.
    bool busy() const { return m_busy; }
    // The profile could not be read: the page stays on its indicator.
    bool loadFailed() const { return m_loadFailed; }
    const ProfissionalApi& profissional() const { return m_profissional; }
    // The stored logo file, when there is one.
    const std::optional<QString>& logomarca() const { return m_logomarca; }
    // Changes each time the logo is looked up again, picked or deleted: the
    // file keeps its name when a new logo replaces it.
    int logoRevision() const { return m_logoRevision; }

    TextEditingController* nome() const { return m_nome; }
    TextEditingController* formacao() const { return m_formacao; }
    TextEditingController* registro() const { return m_registro; }
    TextEditingController* nomeEmpresa() const { return m_nomeEmpresa; }
    TextEditingController* cnpj() const { return m_cnpj; }

    QCoro::Task<> initController();
    QCoro::Task<> getLogomarca();
    QCoro::Task<> getProfissional();
    // Chooses an image, offers the crop and stores the result (the uncropped
    // image when the crop is cancelled) as the logo, no larger than the
    // largest box a report draws it in (ReportLogo::storedPixels). Closing the
    // chooser without a choice changes nothing. Never throws: a failure shows
    // a message over `context` and keeps the previous logo.
    QCoro::Task<> pickImage(QWidget* context);
    // Removes the logo, then loads everything again, which drops the changes
    // not saved.
    QCoro::Task<> deleteImage(QWidget* context = nullptr);
    void setPersonalizarRelatorio();
    void setExibirAviso();
    void setNome(const QString& text);
    void setFormacao(const QString& text);
    void setRegistro(const QString& text);
    // Writes the profile over row 1; true when written (the page then
    // closes). Never throws: a failure shows a message and keeps the edits.
    QCoro::Task<bool> salvar(QWidget* context);

signals:
    void changed();

private:
    void setBusy(bool busy);

    Services m_services;
    ProfissionalApi m_profissional;
    std::optional<QString> m_logomarca;
    int m_logoRevision = 0;
    TextEditingController* m_nome;
    TextEditingController* m_formacao;
    TextEditingController* m_registro;
    TextEditingController* m_nomeEmpresa;
    TextEditingController* m_cnpj;
    bool m_loading = true;
    bool m_loadFailed = false;
    bool m_busy = false;
};
