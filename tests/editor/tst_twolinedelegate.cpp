/*
 * Checks the size and the colours TwoLineItemDelegate gives a row. row() stores an item with the
 * two line roles in the model, option() builds the style option a view would pass, and render()
 * paints the row into an image that holds() searches for exact colours. The size tests compare
 * sizeHint() with font metrics worked out here instead. The model is shared by the tests and
 * emptied after each one, so an index from row() must not be kept beyond its test.
 */
#include "widgets/twolineitemdelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

class TestTwoLineDelegate : public QObject
{
    Q_OBJECT

private:
    QStandardItemModel model;

    QModelIndex row(const QVariant &first, const QVariant &second, const QIcon &icon = QIcon())
    {
        auto *item = new QStandardItem(QStringLiteral("display"));
        item->setData(first, TwoLineItemDelegate::FirstLineRole);
        item->setData(second, TwoLineItemDelegate::SecondLineRole);
        if (!icon.isNull())
            item->setIcon(icon);
        model.appendRow(item);
        // The index is valid only once the item belongs to a model, so it is taken after
        // appendRow(), which also makes the model the item's owner.
        return item->index();
    }

    static QStyleOptionViewItem option(const QRect &rect)
    {
        QStyleOptionViewItem opt;
        opt.rect = rect;
        opt.state = QStyle::State_Enabled | QStyle::State_Active;
        opt.decorationSize = QSize(24, 24);
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.palette = QApplication::palette();
        return opt;
    }

    // Renders the row and tells which colours its upper and lower halves hold.
    QImage render(const QModelIndex &index, QStyleOptionViewItem opt)
    {
        QImage image(opt.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = QApplication::font();
        // Without smoothing, glyph pixels carry the pen colour itself; blended edges might leave
        // holds() no exact match.
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        TwoLineItemDelegate delegate;
        delegate.paint(&painter, opt, index);
        painter.end();
        return image;
    }

    // One matching pixel is enough. Rows run from fromY up to but not including toY, so 0 to 20
    // and 20 to 40 split a 40-pixel image without overlap.
    static bool holds(const QImage &image, int fromY, int toY, const QColor &colour)
    {
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

private slots:
    void cleanup() { model.clear(); }

    void standardRowsUnchanged()
    {
        // The second role alone does not switch two lines on.
        const QModelIndex index = row(QVariant(), QStringLiteral("second only"));
        TwoLineItemDelegate delegate;
        QStyledItemDelegate standard;
        const QStyleOptionViewItem opt = option(QRect(0, 0, 300, 40));
        // QVariant() leaves the first role without a value, unlike QString() in sizes(), which is
        // a valid though empty one. Such a row, and an invalid index, must measure as in the
        // standard delegate.
        QCOMPARE(delegate.sizeHint(opt, index), standard.sizeHint(opt, index));
        QCOMPARE(delegate.sizeHint(opt, QModelIndex()), standard.sizeHint(opt, QModelIndex()));
        QVERIFY(delegate.parent() == nullptr);
    }

    void sizes()
    {
        TwoLineItemDelegate delegate;
        const QStyleOptionViewItem opt = option(QRect(0, 0, 300, 40));
        const QFont fontA = QApplication::font();
        QFont fontB = fontA;
        fontB.setPointSize(fontA.pointSize() - 1);
        fontB.setItalic(true);
        // Both line heights plus 8 pixels: fonts 17 and 15 high would give 40.
        const int height = QFontMetrics(fontA).height() + QFontMetrics(fontB).height() + 8;

        // An empty first line is still present: two lines, at least 180 wide.
        const QModelIndex empty = row(QString(), QVariant());
        QCOMPARE(delegate.sizeHint(opt, empty), QSize(180, height));

        const QModelIndex shortTexts = row(QStringLiteral("Hall"), QStringLiteral("Living"));
        QCOMPARE(delegate.sizeHint(opt, shortTexts), QSize(180, height));

        const QString longLine(60, QLatin1Char('W'));
        const QModelIndex wide = row(longLine, QStringLiteral("x"));
        // Without icon the width is whatever the icon class reports for a null icon.
        const int noIcon = QIcon().actualSize(QSize(24, 24)).width();
        // Sixty wide letters outgrow the 180 minimum, so the text itself sets the width, with 10
        // pixels added to text and icon.
        QCOMPARE(delegate.sizeHint(opt, wide).width(),
                 QFontMetrics(fontA).horizontalAdvance(longLine) + noIcon + 10);

        // The second line in the smaller italic font can set the width, icon included.
        QPixmap pixmap(24, 24);
        pixmap.fill(Qt::red);
        const QModelIndex withIcon = row(QStringLiteral("x"), longLine, QIcon(pixmap));
        QCOMPARE(delegate.sizeHint(opt, withIcon).width(),
                 QFontMetrics(fontB).horizontalAdvance(longLine) + 24 + 10);
    }

    void unselectedColours()
    {
        const QModelIndex index = row(QStringLiteral("MMMMMMMM"), QStringLiteral("MMMMMMMM"));
        QStyleOptionViewItem opt = option(QRect(0, 0, 200, 40));
        opt.palette.setColor(QPalette::Active, QPalette::Text, QColor(0, 0, 255));
        // With the display text blank, coloured pixels can only come from the two line roles.
        model.setData(index, QString(), Qt::DisplayRole);
        const QImage image = render(index, opt);
        const QColor grey(160, 160, 160);
        QVERIFY(holds(image, 0, 20, QColor(0, 0, 255)));
        QVERIFY(!holds(image, 0, 20, grey));
        QVERIFY(holds(image, 20, 40, grey));
        QVERIFY(!holds(image, 20, 40, QColor(0, 0, 255)));
        // Text starts 8 pixels right of the (absent) icon's reported width.
        const int left = QIcon().actualSize(QSize(24, 24)).width() + 8;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < left; ++x)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        }
    }

    void selectedColours()
    {
        const QModelIndex index = row(QStringLiteral("MMMMMMMM"), QStringLiteral("MMMMMMMM"));
        model.setData(index, QString(), Qt::DisplayRole);
        QStyleOptionViewItem opt = option(QRect(0, 0, 200, 40));
        opt.state |= QStyle::State_Selected;
        opt.palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(0, 255, 0));
        opt.palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 128));
        const QImage image = render(index, opt);
        QVERIFY(holds(image, 0, 20, QColor(0, 255, 0)));
        QVERIFY(holds(image, 20, 40, QColor(0, 255, 0)));
        // Selection recolours the second line as well, so its grey must be gone from both halves.
        QVERIFY(!holds(image, 0, 40, QColor(160, 160, 160)));
    }

    void disabledRowUsesDisabledGroup()
    {
        const QModelIndex index = row(QStringLiteral("MMMMMMMM"), QString());
        model.setData(index, QString(), Qt::DisplayRole);
        QStyleOptionViewItem opt = option(QRect(0, 0, 200, 40));
        // Only Enabled is cleared; Active stays set, so the two colours show that the disabled
        // state wins over the active one.
        opt.state &= ~QStyle::State_Enabled;
        opt.palette.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 0, 0));
        opt.palette.setColor(QPalette::Active, QPalette::Text, QColor(0, 0, 255));
        const QImage image = render(index, opt);
        QVERIFY(holds(image, 0, 20, QColor(255, 0, 0)));
        QVERIFY(!holds(image, 0, 20, QColor(0, 0, 255)));
    }
};

// Fonts, palette and styles need a QApplication, which this macro creates.
QTEST_MAIN(TestTwoLineDelegate)
#include "tst_twolinedelegate.moc"
