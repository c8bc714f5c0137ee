// Colours live in the style roles (kit/style.h) and nowhere else: a page that
// writes its own colour drifts from the others the day the palette changes.
#include "kit/style.h"
#include "support/test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

TEST(StyleTest, NoColourIsWrittenOutsideTheStyleRoles)
{
    // The roles themselves, the palette under them and the one colour-to-text conversion.
    const QStringList allowed{u"common/app_colors.h"_s, u"kit/style.h"_s, u"kit/style.cpp"_s,
                              u"kit/kit_metrics.cpp"_s};
    // "#RRGGBB", QColor(...), QColor::fromRgb(a)(...), rgb(a)(...) and named
    // colours in a style sheet, Qt's named colours, 0xAARRGGBB and QRgb values.
    const QRegularExpression literal(
        uR"((#[0-9A-Fa-f]{6}\b|\bQColor\(|\bfromRgba?\(|\brgba?\(|\b0x[0-9A-Fa-f]{8}\b|\bQRgb\b|)"
        uR"(\bQt::(white|black|red|green|blue|yellow|gray|darkGray|lightGray)\b|:\s*(white|black)\s*[;}"]))"_s);
    const QDir app(TestPaths::sourceDir() + u"/app"_s);
    ASSERT_TRUE(app.exists());
    QStringList found;
    QDirIterator it(app.path(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = app.relativeFilePath(path);
        // Widget-free code (AppCore) cannot see the roles; a colour there is data
        // (a class of a product, say), not a look.
        if (allowed.contains(relative) || !(relative.startsWith(u"kit/"_s) || relative.contains(u"/ui/"_s)))
            continue;
        ++files;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        int number = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            ++number;
            const QString text = QString::fromUtf8(line);
            if (text.trimmed().startsWith(u"//"_s))
                continue;
            if (literal.match(text).hasMatch())
                found << u"%1:%2: %3"_s.arg(relative).arg(number).arg(text.trimmed());
        }
    }
    EXPECT_GT(files, 50) << "the application's sources were not found";
    EXPECT_TRUE(found.isEmpty()) << "colours outside kit/style.h:\n" << found.join(u'\n').toStdString();
}

TEST(StyleTest, TextStylesAndStyleSheetTextsKeepTheirValues)
{
    // The brand and the status colours keep the values the screens were drawn with.
    EXPECT_EQ(Style::accent, QColor(0x23, 0xAF, 0x50));
    EXPECT_EQ(Style::accentDark, QColor(0x00, 0x65, 0x1F));
    EXPECT_EQ(Style::success, QColor(0x4C, 0xAF, 0x50));
    EXPECT_EQ(Style::error, QColor(0xF4, 0x43, 0x36));
    EXPECT_EQ(Style::warning, QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(Style::info, QColor(0x21, 0x96, 0xF3));

    // Style-sheet texts: opaque colours as "#rrggbb", fractions of opacity as written.
    EXPECT_EQ(Style::css(Style::textBody), u"#424242"_s);
    EXPECT_EQ(Style::cssShade(0.06), u"rgba(0,0,0,0.06)"_s);
    EXPECT_EQ(Style::cssAlpha(Style::accent, 0.35), u"rgba(35,175,80,0.35)"_s);
    EXPECT_EQ(Style::shade(90), QColor(0, 0, 0, 90));
    EXPECT_EQ(Style::withAlpha(Style::accent, 30).alpha(), 30);

    QLabel label;
    Style::apply(&label, Style::Text::display);
    EXPECT_EQ(label.font().pixelSize(), 28);
    EXPECT_EQ(label.font().weight(), QFont::Bold);
    EXPECT_EQ(label.styleSheet(), u"color: #212121;"_s);
}
