// The kit's one card and its one picture helper: a plain card has no form
// parts to misuse, and a picture the build does not ship always has a
// stand-in of the size asked for.

#include "kit/asset_picture.h"
#include "kit/form_card.h"
#include "kit/style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TEST(CardsAndPicturesTest, APlainCardIsAColumnWithoutFormParts)
{
    FormCard card(nullptr, 10);
    EXPECT_EQ(card.heading(), nullptr);
    EXPECT_EQ(card.saveButton(), nullptr);
    EXPECT_EQ(card.note(), nullptr);
    // What only a form's card has does nothing on a plain one.
    EXPECT_EQ(card.addHeadingAction(MaterialIcon::deleteIcon, u"Excluir"_s, [] {}), nullptr);
    card.setNote(u"nota"_s);

    auto* label = new QLabel(u"valor"_s);
    card.addField(label, Qt::AlignHCenter);
    ASSERT_NE(card.column(), nullptr);
    EXPECT_EQ(card.column()->contentsMargins(), QMargins(10, 10, 10, 10));
    EXPECT_EQ(card.column()->itemAt(0)->widget(), label);
    EXPECT_EQ(card.column()->itemAt(0)->alignment(), Qt::AlignHCenter);

    // A form's card keeps its heading; its fields go under it.
    FormCard form(u"Dados"_s, [] {});
    ASSERT_NE(form.heading(), nullptr);
    EXPECT_EQ(form.heading()->text(), u"Dados"_s);
    auto* field = new QLabel(u"campo"_s);
    form.addField(field);
    EXPECT_EQ(form.column()->itemAt(0)->widget(), field);
}

TEST(CardsAndPicturesTest, AnAssetIsShownOrMissing)
{
    const struct {
        QString path;
        AssetPicture::State state;
    } cases[] = {
        {u":/assets/icon/icon.png"_s, AssetPicture::State::shown},
        {u"assets/icon/icon.png"_s, AssetPicture::State::shown},
        {u"assets/images/nao-existe.png"_s, AssetPicture::State::missing},
        {QString(), AssetPicture::State::missing},
    };
    for (const auto& c : cases) {
        const AssetPicture::Loaded loaded = AssetPicture::load(c.path);
        EXPECT_EQ(loaded.state, c.state) << c.path.toStdString();
        EXPECT_EQ(loaded.picture.isNull(), c.state != AssetPicture::State::shown) << c.path.toStdString();
        AssetPictureView view(c.path, MaterialIcon::spa, AssetPictureView::Fit::contain);
        EXPECT_EQ(view.state(), c.state) << c.path.toStdString();
    }
}

TEST(CardsAndPicturesTest, AMissingPictureHasAStandInOfTheSizeAskedFor)
{
    EXPECT_FALSE(AssetPicture::exists(u"nao-existe"_s));
    // The Material icon in the tint, else in the accent; never an empty picture.
    const QImage tinted = AssetPicture::pixmap(u"nao-existe"_s, 40, MaterialIcon::spa, Style::alert, 1).toImage();
    EXPECT_EQ(tinted, MaterialIcon::pixmap(MaterialIcon::spa, 40, Style::alert, 1).toImage());
    const QImage plain = AssetPicture::pixmap(u"nao-existe"_s, 0, MaterialIcon::spa, std::nullopt, 1).toImage();
    EXPECT_EQ(plain, MaterialIcon::pixmap(MaterialIcon::spa, 1, Style::accent, 1).toImage());

    // The payment mark is drawn square, every opaque pixel in the tint.
    const QImage mark = AssetPicture::pixMark(30, Style::onAccent, 1).toImage();
    ASSERT_EQ(mark.size(), QSize(30, 30));
    int opaque = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(mark.pixel(x, y)) == 255) {
                ++opaque;
                EXPECT_EQ(QColor(mark.pixel(x, y)).rgb(), Style::onAccent.rgb());
            }
    EXPECT_GT(opaque, 100);

    // A list's delegate gets the widget's picture at the size asked for.
    const QPixmap rendered =
        AssetPictureView::render(u"assets/images/nao-existe.png"_s, MaterialIcon::spa, AssetPictureView::Fit::contain,
                                 QSize(48, 48));
    EXPECT_EQ(rendered.deviceIndependentSize().toSize(), QSize(48, 48));
}
