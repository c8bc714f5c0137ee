#pragma once

#include <QHash>
#include <QWidget>

class AppLocalizations;
class QLabel;
class SideMenuEntry;

// The home screen's left column, 280 wide: the logo and the application's
// title, the entries (about, contact, report settings, backup, registries
// and catalogs), and the installed version at the foot.
class SideMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 280;

    enum class Entry {
        sobre,
        reportarBugs,
        tenhoUmaDuvida,
        configurarRelatorio,
        backup,
        culturas,
        proprietarios,
        propriedades,
        solicitantes,
        campos,
        calcarios,
        adubosSimplesMineral,
        adubosSimplesOrganico,
        formulacoes,
        reposicaoNutrientes,
        tabelasInterpretacao,
    };

    explicit SideMenu(QWidget* parent = nullptr);

    SideMenuEntry* entry(Entry which) const { return m_entries.value(which); }
    QLabel* versionLabel() const { return m_version; }
    // The titles shown, top to bottom (section titles included).
    QStringList titles() const;

    void retranslate(const AppLocalizations& texts);
    // An absent version shows as an empty label.
    void setVersion(const std::optional<QString>& versao);

signals:
    void entryTapped(SideMenu::Entry which);

private:
    QHash<Entry, SideMenuEntry*> m_entries;
    QList<QLabel*> m_sections;
    QList<QWidget*> m_order;
    QLabel* m_title;
    QLabel* m_version;
};
