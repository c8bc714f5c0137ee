/*
 * Lists every vegetable from the controller's table, one list item per record with a row widget
 * holding its picture and name. Each item stores its index into the table, and a click maps that
 * index back to the record and asks the controller to open its sheet.
 */
#include "reference/ui/hortalicas_page.h"

#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"
#include "reference/hortalica_textos.h"
#include "reference/ui/hortalicas_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

HortalicasPage::HortalicasPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new HortalicasController(this)), m_list(new QListWidget)
{
    setObjectName(u"hortalicasPage"_s);
    setAppBar(new AppBarApp); // no title: only the way back
    setBackgroundColor(Style::surface);
    // Must run before the loop below, which builds rows from the list this fills.
    m_controller->initController();

    // Rows are built as they scroll into view: the list widget keeps only the items.
    m_list->setObjectName(u"hortalicasList"_s);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setStyleSheet(u"QListWidget#hortalicasList { background: transparent; }"
                          "QListWidget#hortalicasList::item { border-bottom: 1px solid %1; }"_s.arg(
                              Style::css(Style::dividerFaint)));
    for (int i = 0; i < m_controller->hortalicas.size(); ++i) {
        const EpocaPlantioHortalica& h = m_controller->hortalicas[i];
        auto* item = new QListWidgetItem(m_list);
        // The item keeps the table index rather than the record; the click handler reads it back
        // to find the vegetable.
        item->setData(Qt::UserRole, i);
        // Fixed 56 px row height; width 0 leaves the width to the list.
        item->setSizeHint(QSize(0, 56));
        auto* row = new QWidget;
        row->setCursor(Qt::PointingHandCursor);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 8, 16, 8);
        layout->setSpacing(16);
        auto* picture = new AssetPictureView(HortalicaTextos::imagemCultura(h.cultura), MaterialIcon::spa,
                                                AssetPictureView::Fit::cover);
        picture->setFixedSize(40, 40);
        layout->addWidget(picture);
        // A record without a crop name gets an empty label, with the picture still built from the
        // absent name.
        auto* name = new QLabel(h.cultura.value_or(QString()));
        name->setTextFormat(Qt::PlainText);
        name->setFont(KitMetrics::font(15));
        name->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::textDark)));
        layout->addWidget(name, 1);
        m_list->setItemWidget(item, row);
    }
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int index = item->data(Qt::UserRole).toInt();
        // The range check skips any item whose stored index falls outside the table, so a stray
        // value never reaches the list's indexing.
        if (index >= 0 && index < m_controller->hortalicas.size())
            m_controller->onTapHortalica(this, m_controller->hortalicas[index]);
    });
    setBody(m_list);
}
