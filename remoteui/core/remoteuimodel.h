/*
 * Gives QML a three-level tree to edit, from panel to pages to widgets, where the panel and its
 * pages hold their children as raw pointers and show them as QQmlListProperty lists. XML text
 * enters through RemoteUIModel::fromXml and leaves through toXml, while pages and widgets have
 * fromXmlElement and writeXml for their own elements. All three classes carry a modelChanged
 * signal beside the per-property ones, and the panel keeps a modified flag.
 * registerRemoteUIQmlTypes has to run before QML that imports these types is loaded.
 */
#pragma once

#include <QDomDocument>
#include <QMap>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>

class QDomElement;
// Used here by reference alone, so a declaration is enough; a source file that creates a writer to
// call writeXml must include the real header.
class QXmlStreamWriter;

// One widget of a wall-panel page: a project IO (by identifier) or a clock, at a
// cell of the page's grid.
class WidgetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ioId READ ioId WRITE setIoId NOTIFY ioIdChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(int w READ w WRITE setW NOTIFY wChanged)
    Q_PROPERTY(int h READ h WRITE setH NOTIFY hChanged)
    Q_PROPERTY(QString category READ category NOTIFY typeChanged)
    Q_PROPERTY(QString clockTimezone READ clockTimezone WRITE setClockTimezone NOTIFY clockTimezoneChanged)
    Q_PROPERTY(QString clockFormat READ clockFormat WRITE setClockFormat NOTIFY clockFormatChanged)
    Q_PROPERTY(bool clockShowDate READ clockShowDate WRITE setClockShowDate NOTIFY clockShowDateChanged)
    Q_PROPERTY(QString clockDateFormat READ clockDateFormat WRITE setClockDateFormat NOTIFY clockDateFormatChanged)
    Q_PROPERTY(bool clockSeconds READ clockSeconds WRITE setClockSeconds NOTIFY clockSecondsChanged)

public:
    explicit WidgetModel(QObject *parent = nullptr);

    QString ioId() const { return m_ioId; }
    QString type() const { return m_type; }
    QString name() const { return m_name; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    int w() const { return m_w; }
    int h() const { return m_h; }
    // Worked out from m_type on each call and not stored, which is why the category property
    // shares typeChanged: a stored copy would need its own update whenever the type changes.
    QString category() const { return categoryForType(m_type); }
    QString clockTimezone() const { return m_clockTimezone; }
    QString clockFormat() const { return m_clockFormat; }
    bool clockShowDate() const { return m_clockShowDate; }
    QString clockDateFormat() const { return m_clockDateFormat; }
    bool clockSeconds() const { return m_clockSeconds; }

    // A QML binding is evaluated again after the NOTIFY signal of the property it reads, so a
    // value changed past these setters, without that signal, would leave the old value on screen.
    void setIoId(const QString &value);
    void setType(const QString &value);
    void setName(const QString &value);
    void setX(int value);
    void setY(int value);
    void setW(int value);
    void setH(int value);
    void setClockTimezone(const QString &value);
    void setClockFormat(const QString &value);
    void setClockShowDate(bool value);
    void setClockDateFormat(const QString &value);
    void setClockSeconds(bool value);

    // A plain member and not a property, so QML cannot see it and a direct assignment emits no
    // signal.
    QString legacyClockTimezone;
    // QMap iterates in key order, so a walk over these attributes gives them sorted by name,
    // whatever order they were inserted in, and a name set twice keeps the later value.
    QMap<QString, QString> extraAttributes;
    void setExtraAttribute(const QString &name, const QString &value);

    // The widget's element, attributes in their fixed order, unknown ones last.
    void writeXml(QXmlStreamWriter &writer) const;
    void fromXmlElement(const QDomElement &element);

    // The widget catalogue.
    Q_INVOKABLE static QStringList availableWidgetTypes();
    // Takes a GUI type such as guiTypeOfIO returns, so the two calls lead from an IO identifier to
    // a widget type. An unknown IO gives an empty GUI type there, so an empty string can arrive
    // here.
    Q_INVOKABLE static QString widgetTypeForGuiType(const QString &guiType);
    Q_INVOKABLE static QString categoryForType(const QString &type);
    Q_INVOKABLE static QStringList availableCategories();
    Q_INVOKABLE static QStringList typesForCategory(const QString &category);
    Q_INVOKABLE static bool categoryRequiresIO(const QString &category);
    Q_INVOKABLE static QStringList availableTimezones();
    Q_INVOKABLE static QStringList availableDateFormats();

signals:
    void ioIdChanged();
    void typeChanged();
    void nameChanged();
    void xChanged();
    void yChanged();
    void wChanged();
    void hChanged();
    // No Q_PROPERTY names this signal as its NOTIFY, so emitting it refreshes no binding; a
    // property change still needs its own signal.
    void modelChanged();
    void clockTimezoneChanged();
    void clockFormatChanged();
    void clockShowDateChanged();
    void clockDateFormatChanged();
    void clockSecondsChanged();

private:
    QString m_ioId;
    QString m_type;
    QString m_name;
    // A new widget covers the single cell at (0, 0). The size of 1 by 1 matches the default
    // arguments of PageModel::createWidget, so change both together.
    int m_x = 0;
    int m_y = 0;
    int m_w = 1;
    int m_h = 1;
    QString m_clockTimezone = QStringLiteral("UTC");
    // Kept as text and not as a number, so comparisons must be made with "24" as a string.
    QString m_clockFormat = QStringLiteral("24");
    bool m_clockShowDate = true;
    // The capital DD and YYYY are not the day and year codes of QDate::toString, which reads dd
    // and yyyy, so this pattern has to be translated before Qt can format a date with it.
    QString m_clockDateFormat = QStringLiteral("DD/MM/YYYY");
    bool m_clockSeconds = false;
};

// One page of a panel: its widgets in order.
class PageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<WidgetModel> widgets READ widgets NOTIFY widgetsChanged)
    Q_PROPERTY(int widgetCount READ widgetCount NOTIFY widgetsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString pageType READ pageType WRITE setPageType NOTIFY pageTypeChanged)

public:
    explicit PageModel(QObject *parent = nullptr);
    ~PageModel() override;

    // The widgets property has no WRITE, yet QML can still change the list, because the returned
    // list object carries callbacks for append, clear, replace and removal.
    QQmlListProperty<WidgetModel> widgets();
    // QList counts in qsizetype while the QML property is an int, hence the cast.
    int widgetCount() const { return int(m_widgets.size()); }
    QString name() const { return m_name; }
    QString pageType() const { return m_pageType; }
    void setName(const QString &value);
    void setPageType(const QString &value);

    // QML takes ownership of a QObject returned by an invokable method when it has no parent and
    // no ownership was set, and may then garbage-collect it. A widget handed out here therefore
    // needs a parent or explicit C++ ownership, or m_widgets could be left with a dangling
    // pointer.
    Q_INVOKABLE WidgetModel *widgetAt(int index) const;
    Q_INVOKABLE void addWidget(WidgetModel *widget);
    // Builds the widget from plain values and returns it, whereas addWidget takes an object that
    // exists already.
    Q_INVOKABLE WidgetModel *createWidget(const QString &ioId, const QString &type, int x, int y, int w = 1,
                                          int h = 1);
    Q_INVOKABLE void removeWidget(int index);
    Q_INVOKABLE void removeWidgetObject(WidgetModel *widget);
    Q_INVOKABLE void moveWidget(int fromIndex, int toIndex);
    Q_INVOKABLE void clearWidgets();

    void appendWidgetObject(WidgetModel *widget);
    // As in WidgetModel, a public map outside the property system: a direct change to it is not
    // announced to QML.
    QMap<QString, QString> extraAttributes;
    void setExtraAttribute(const QString &name, const QString &value);

    void writeXml(QXmlStreamWriter &writer) const;
    void fromXmlElement(const QDomElement &element);

signals:
    void widgetsChanged();
    void modelChanged();
    void nameChanged();
    void pageTypeChanged();

private:
    // QQmlListProperty stores plain function pointers, so these callbacks are static and have to
    // find their page through the list argument. QML edits of the list arrive here and not through
    // the invokable methods.
    static void widgetsAppend(QQmlListProperty<WidgetModel> *list, WidgetModel *widget);
    static qsizetype widgetsCount(QQmlListProperty<WidgetModel> *list);
    static WidgetModel *widgetsAt(QQmlListProperty<WidgetModel> *list, qsizetype index);
    static void widgetsClear(QQmlListProperty<WidgetModel> *list);
    static void widgetsReplace(QQmlListProperty<WidgetModel> *list, qsizetype index, WidgetModel *widget);
    static void widgetsRemoveLast(QQmlListProperty<WidgetModel> *list);
    void deleteWidgetsNow();
    void replaceWidget(int index, WidgetModel *widget);

    // The order of this list is the order of the widgets on the page. Removing a pointer from a
    // QList does not delete the object behind it, so taking an entry out and freeing the widget
    // are two separate steps.
    QList<WidgetModel *> m_widgets;
    QString m_name = QStringLiteral("Page");
    QString m_pageType = QStringLiteral("default");
};

// The display of one wall panel while it is edited: its pages, grid and
// screen-saver settings.
class RemoteUIModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<PageModel> pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
    Q_PROPERTY(int gridW READ gridW WRITE setGridW NOTIFY gridWChanged)
    Q_PROPERTY(int gridH READ gridH WRITE setGridH NOTIFY gridHChanged)
    Q_PROPERTY(bool modified READ modified NOTIFY modifiedChanged)
    Q_PROPERTY(int currentPageIndex READ currentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int screensaverTimeout READ screensaverTimeout WRITE setScreensaverTimeout NOTIFY screensaverTimeoutChanged)
    Q_PROPERTY(int screensaverDimming READ screensaverDimming WRITE setScreensaverDimming NOTIFY screensaverDimmingChanged)
    Q_PROPERTY(QString screensaverMode READ screensaverMode WRITE setScreensaverMode NOTIFY screensaverModeChanged)
    Q_PROPERTY(QString screensaverClockTimezone READ screensaverClockTimezone WRITE setScreensaverClockTimezone
                   NOTIFY screensaverClockTimezoneChanged)
    Q_PROPERTY(QString screensaverClockFormat READ screensaverClockFormat WRITE setScreensaverClockFormat
                   NOTIFY screensaverClockFormatChanged)
    Q_PROPERTY(bool screensaverClockShowDate READ screensaverClockShowDate WRITE setScreensaverClockShowDate
                   NOTIFY screensaverClockShowDateChanged)
    Q_PROPERTY(QString screensaverClockDateFormat READ screensaverClockDateFormat WRITE setScreensaverClockDateFormat
                   NOTIFY screensaverClockDateFormatChanged)
    Q_PROPERTY(bool screensaverClockSeconds READ screensaverClockSeconds WRITE setScreensaverClockSeconds
                   NOTIFY screensaverClockSecondsChanged)

public:
    explicit RemoteUIModel(QObject *parent = nullptr);
    ~RemoteUIModel() override;

    QQmlListProperty<PageModel> pages();
    int pageCount() const { return int(m_pages.size()); }
    int gridW() const { return m_gridW; }
    int gridH() const { return m_gridH; }
    bool modified() const { return m_modified; }
    int currentPageIndex() const { return m_currentPageIndex; }
    QString title() const { return m_title; }
    int screensaverTimeout() const { return m_screensaverTimeout; }
    int screensaverDimming() const { return m_screensaverDimming; }
    QString screensaverMode() const { return m_screensaverMode; }
    QString screensaverClockTimezone() const { return m_screensaverClockTimezone; }
    QString screensaverClockFormat() const { return m_screensaverClockFormat; }
    bool screensaverClockShowDate() const { return m_screensaverClockShowDate; }
    QString screensaverClockDateFormat() const { return m_screensaverClockDateFormat; }
    bool screensaverClockSeconds() const { return m_screensaverClockSeconds; }

    void setGridW(int value);
    void setGridH(int value);
    void setCurrentPageIndex(int value);
    void setTitle(const QString &value);
    void setScreensaverTimeout(int value);
    void setScreensaverDimming(int value);
    void setScreensaverMode(const QString &value);
    void setScreensaverClockTimezone(const QString &value);
    void setScreensaverClockFormat(const QString &value);
    void setScreensaverClockShowDate(bool value);
    void setScreensaverClockDateFormat(const QString &value);
    void setScreensaverClockSeconds(bool value);
    // Takes both sizes in one call. It is neither a slot nor invokable, so QML has to go through
    // the gridW and gridH properties instead.
    void setGridSize(int w, int h);
    // The modified property has no WRITE and this setter is not invokable, so QML can read the
    // flag but not set it directly.
    void setModified(bool value);

    // The position comes back through the three reference arguments beside the bool result, so the
    // caller must supply variables for them. The method is const and serves to report, not to move
    // a widget.
    Q_INVOKABLE bool validateWidgets(int &outPageIndex, int &outWidgetX, int &outWidgetY) const;
    // The ownership rule given at PageModel::widgetAt holds for pages too, here and in currentPage
    // and addPage.
    Q_INVOKABLE PageModel *pageAt(int index) const;
    Q_INVOKABLE PageModel *currentPage() const;
    Q_INVOKABLE PageModel *addPage();
    Q_INVOKABLE void removePage(int index);
    Q_INVOKABLE void movePage(int fromIndex, int toIndex);
    Q_INVOKABLE void clearPages();

    // The pages XML kept in the panel's IO.
    QString toXml() const;
    bool fromXml(const QString &text);

signals:
    void pagesChanged();
    void gridWChanged();
    void gridHChanged();
    void modifiedChanged();
    void currentPageIndexChanged();
    void modelChanged();
    void titleChanged();
    void screensaverTimeoutChanged();
    void screensaverDimmingChanged();
    void screensaverModeChanged();
    void screensaverClockTimezoneChanged();
    void screensaverClockFormatChanged();
    void screensaverClockShowDateChanged();
    void screensaverClockDateFormatChanged();
    void screensaverClockSecondsChanged();

private slots:
    // Has no argument, so a change arrives without saying which page it came from.
    void onPageModelChanged();

private:
    static void pagesAppend(QQmlListProperty<PageModel> *list, PageModel *page);
    static qsizetype pagesCount(QQmlListProperty<PageModel> *list);
    static PageModel *pagesAt(QQmlListProperty<PageModel> *list, qsizetype index);
    static void pagesClear(QQmlListProperty<PageModel> *list);
    static void pagesReplace(QQmlListProperty<PageModel> *list, qsizetype index, PageModel *page);
    static void pagesRemoveLast(QQmlListProperty<PageModel> *list);

    void markModified();
    void adoptPage(PageModel *page);
    void deletePagesNow();

    QList<PageModel *> m_pages;
    // QDomDocument is explicitly shared: a copy of it refers to the same node tree, so editing the
    // copy edits this one; cloneNode is needed for an independent tree.
    QDomDocument m_document;
    int m_gridW = 3;
    int m_gridH = 3;
    // A fresh model counts as unmodified. toXml is const, so producing the text does not reset
    // this flag; that takes a separate setModified(false).
    bool m_modified = false;
    // Starts at 0 while m_pages starts empty, so an index of 0 does not prove that a page exists;
    // compare it with pageCount.
    int m_currentPageIndex = 0;
    QString m_title;
    int m_screensaverTimeout = 0;
    int m_screensaverDimming = 0;
    QString m_screensaverMode = QStringLiteral("black");
    // The five clock defaults here equal those of a clock in WidgetModel, but they are written out
    // twice, so a change to one set does not reach the other.
    QString m_screensaverClockTimezone = QStringLiteral("UTC");
    QString m_screensaverClockFormat = QStringLiteral("24");
    bool m_screensaverClockShowDate = true;
    QString m_screensaverClockDateFormat = QStringLiteral("DD/MM/YYYY");
    bool m_screensaverClockSeconds = false;
};

// The GUI type of the project IO with that identifier; empty when there is none.
QString guiTypeOfIO(const QString &ioId);

// Registers the three classes for QML under "Havrel.RemoteUI" 1.0; once per process.
void registerRemoteUIQmlTypes();
