/*
 * Builds the side menu from one static table of rows. The constructor walks the table once to
 * create entries, section labels and dividers with no text. retranslate walks the same table in
 * the same order to fill in the titles, matching section labels by position. Taps on an entry come
 * out as entryTapped with that row's Entry value. titles reads back the shown texts in the order
 * the widgets were created.
 */
#include "shell/ui/side_menu.h"

#include "common/app_assets.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "shell/ui/side_menu_entry.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Text = QString (AppLocalizations::*)() const;

// The kind decides which fields are read: a divider uses none, a section only its text, and an
// entry all of them, including a non-null color.
struct Row {
    enum Kind { entry, divider, section } kind;
    SideMenu::Entry which = SideMenu::Entry::sobre;
    Text text = nullptr;
    MaterialIcon::Code icon = 0;
    const QColor* color = nullptr;
};

// Pointers to the style's colours, stored in the rows; the constructor copies the colour into each
// entry when it builds it.
const QColor* const kBlue = &Style::Mark::blueDeep;
const QColor* const kRed = &Style::Mark::redDeep;
const QColor* const kPurple = &Style::Mark::purpleDeep;
const QColor* const kGreen = &Style::accent;
const QColor* const kBrown = &Style::Mark::brownLight;
const QColor* const kTeal = &Style::Mark::tealDeep;

// Built on the first call and shared by the constructor and retranslate, so a row added here is
// both created and titled. Each Entry should appear at most once, since m_entries keeps one widget
// per value; an Entry missing from the table makes entry() return null.
const QList<Row>& rows()
{
    using E = SideMenu::Entry;
    static const QList<Row> list{
        {Row::entry, E::sobre, &AppLocalizations::sobreTitulo, MaterialIcon::info, kBlue},
        {Row::entry, E::reportarBugs, &AppLocalizations::homeDesktopSidebarReportarBugs, MaterialIcon::bugReport, kRed},
        {Row::entry, E::tenhoUmaDuvida, &AppLocalizations::homeDesktopSidebarTenhoUmaDuvida,
         MaterialIcon::helpOutline, kPurple},
        {Row::divider},
        {Row::entry, E::configurarRelatorio, &AppLocalizations::homeDesktopSidebarConfigurarRelatorio,
         MaterialIcon::description, kTeal},
        {Row::entry, E::backup, &AppLocalizations::homeDesktopSidebarBackup, MaterialIcon::backup, kTeal},
        {Row::section, E::sobre, &AppLocalizations::homeDesktopSidebarCadastros},
        {Row::entry, E::culturas, &AppLocalizations::selectTituloCulturas, MaterialIcon::grain, kGreen},
        {Row::entry, E::proprietarios, &AppLocalizations::homeDesktopSidebarProprietariosClientes,
         MaterialIcon::person, kGreen},
        {Row::entry, E::propriedades, &AppLocalizations::homeDesktopSidebarPropriedadesFazendas,
         MaterialIcon::homeWork, kGreen},
        {Row::entry, E::solicitantes, &AppLocalizations::homeDesktopSidebarSolicitantes, MaterialIcon::badge, kGreen},
        {Row::entry, E::campos, &AppLocalizations::homeDesktopSidebarCampos, MaterialIcon::map, kGreen},
        {Row::divider},
        {Row::section, E::sobre, &AppLocalizations::homeDesktopSidebarConfiguracoes},
        {Row::entry, E::calcarios, &AppLocalizations::homeDesktopSidebarCalcarios, MaterialIcon::landscape, kBrown},
        {Row::entry, E::adubosSimplesMineral, &AppLocalizations::homeDesktopSidebarAdubosSimplesMineral,
         MaterialIcon::science, kBrown},
        {Row::entry, E::adubosSimplesOrganico, &AppLocalizations::homeDesktopSidebarAdubosSimplesOrganico,
         MaterialIcon::eco, kBrown},
        {Row::entry, E::formulacoes, &AppLocalizations::homeDesktopSidebarFormulacoesNPK, MaterialIcon::inventory2,
         kBrown},
        {Row::entry, E::reposicaoNutrientes, &AppLocalizations::homeDesktopSidebarReposicaoNutrientes,
         MaterialIcon::waterDrop, kBrown},
        {Row::entry, E::tabelasInterpretacao, &AppLocalizations::homeDesktopSidebarTabelasInterpretacao,
         MaterialIcon::tableChart, kBrown},
    };
    return list;
}

// A 1-pixel line in the soft divider colour, used under the header, between row groups and above
// the version.
QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerSoft)));
    return line;
}

} // namespace

SideMenu::SideMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"sideMenu"_s);
    setFixedWidth(kWidth);
    // A plain QWidget subclass paints its style-sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"QWidget#sideMenu { background: %1; border-right: 1px solid %2; }"_s.arg(Style::css(Style::surface),
                                                                                       Style::css(Style::dividerSoft)));
    AppAssets::ensureLoaded();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 18, 16, 18);
    headerRow->setSpacing(12);
    auto* logo = new QLabel(header);
    // The logo is scaled to 35 times the device pixel ratio in real pixels and then tagged with
    // that ratio, so it draws at 35 logical pixels and stays sharp; at a ratio of 2 the pixmap is
    // 70 by 70.
    const qreal dpr = devicePixelRatioF();
    QPixmap icon = QPixmap::fromImage(AppAssets::image(u":/assets/icon/icon-sem-fundo.png"_s))
                       .scaled(QSize(35, 35) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    icon.setDevicePixelRatio(dpr);
    logo->setPixmap(icon);
    logo->setFixedSize(35, 35);
    headerRow->addWidget(logo);
    m_title = new QLabel(header);
    m_title->setObjectName(u"sideMenuTitle"_s);
    m_title->setTextFormat(Qt::PlainText);
    Style::apply(m_title, Style::Text::headline);
    headerRow->addWidget(m_title, 1);
    column->addWidget(header);
    column->addWidget(divider(this));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea { background: %1; }"_s.arg(Style::css(Style::surface)));
    // No parent here: setWidget below reparents the list into the scroll area, which then owns it.
    auto* list = new QWidget;
    list->setObjectName(u"sideMenuList"_s);
    list->setStyleSheet(u"QWidget#sideMenuList { background: %1; }"_s.arg(Style::css(Style::surface)));
    auto* entries = new QVBoxLayout(list);
    entries->setContentsMargins(10, 8, 10, 8);
    entries->setSpacing(1);
    for (const Row& row : rows()) {
        if (row.kind == Row::divider) {
            // A divider row gets 6 pixels of space above and below the line.
            entries->addSpacing(6);
            entries->addWidget(divider(list));
            entries->addSpacing(6);
            continue;
        }
        if (row.kind == Row::section) {
            auto* section = new QLabel(list);
            section->setTextFormat(Qt::PlainText);
            section->setWordWrap(true);
            section->setFont(Style::font(Style::Text::section));
            section->setStyleSheet(u"color: %1; padding: 12px 10px 4px 10px;"_s.arg(Style::css(Style::Text::section.color)));
            entries->addWidget(section);
            // Section labels are kept in creation order, which is the order retranslate counts
            // them in.
            m_sections << section;
            m_order << section;
            continue;
        }
        auto* entry = new SideMenuEntry(row.icon, *row.color, list);
        const Entry which = row.which;
        // The Entry is captured by value, so each connection emits its own row's value.
        connect(entry, &SideMenuEntry::tapped, this, [this, which] { emit entryTapped(which); });
        m_entries.insert(which, entry);
        m_order << entry;
        entries->addWidget(entry);
    }
    // The final stretch keeps the entries packed at the top when the list is shorter than the
    // scroll area.
    entries->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    column->addWidget(divider(this));
    m_version = new QLabel(this);
    m_version->setObjectName(u"sideMenuVersao"_s);
    m_version->setTextFormat(Qt::PlainText);
    m_version->setFont(Style::font(Style::Text::caption));
    m_version->setStyleSheet(u"color: %1; padding: 10px 20px 12px 20px;"_s.arg(Style::css(Style::Text::caption.color)));
    // Keeps the foot the same height while the version text is still empty.
    m_version->setMinimumHeight(36);
    column->addWidget(m_version);
}

// The value looked up for an entry row is never null, because the constructor inserted a widget
// for every entry row of this same table.
void SideMenu::retranslate(const AppLocalizations& texts)
{
    m_title->setText(texts.splashTituloApp());
    // Counts section rows in table order; the n-th section row is the n-th label created.
    int section = 0;
    for (const Row& row : rows()) {
        if (row.kind == Row::entry)
            m_entries.value(row.which)->setTitle((texts.*row.text)());
        else if (row.kind == Row::section)
            m_sections[section++]->setText((texts.*row.text)());
    }
}

// Absent and empty both show as an empty label; the label keeps its minimum height either way.
void SideMenu::setVersion(const std::optional<QString>& versao) { m_version->setText(versao.value_or(QString())); }

// Entries are tested before labels; dividers never enter m_order, so they add nothing to the list.
QStringList SideMenu::titles() const
{
    QStringList out;
    for (QWidget* w : m_order) {
        if (auto* entry = qobject_cast<SideMenuEntry*>(w))
            out << entry->title();
        else if (auto* label = qobject_cast<QLabel*>(w))
            out << label->text();
    }
    return out;
}
