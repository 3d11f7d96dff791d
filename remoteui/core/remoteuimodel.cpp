/*
 * Holds the editable panel of the remote UI as a tree that QML can bind to: a RemoteUIModel owns
 * pages, a page owns widgets, and a child is parented to its owner when it is taken in. An edit to
 * a widget raises modelChanged, which the page relays and RemoteUIModel turns into its modified
 * flag and its own modelChanged. Loading fills new objects before they are connected, so reading
 * XML doesn't count as an edit. toXml and fromXml carry the pages and widgets, with unknown
 * attributes of both kept and written back.
 */
#include "remoteui/core/remoteuimodel.h"

#include "model/iobase.h"
#include "model/projectxml.h"
#include "model/roomlist.h"
#include "remoteui/core/timezones.h"

#include <QDebug>
#include <QDomElement>
#include <QQmlEngine>
#include <QXmlStreamWriter>

#include <limits>

namespace {

// Used both by the writer and by the wrapper that fromXml puts round a fragment. Reading compares
// local names only, so the namespace of an element isn't checked.
const QString kNamespace = QStringLiteral(HAVREL_PROJECT_NAMESPACE_URI);

// The attributes PageModel reads itself; others go to extraAttributes. An attribute newly read and
// written by the page must be added here, or it would also be kept as an extra and be written
// twice, which is not well-formed XML.
const QStringList &knownPageAttributes()
{
    static const QStringList names{QStringLiteral("name"), QStringLiteral("type")};
    return names;
}

const QStringList &knownWidgetAttributes()
{
    static const QStringList names{
        QStringLiteral("io_id"), QStringLiteral("type"), QStringLiteral("name"), QStringLiteral("x"),
        QStringLiteral("y"), QStringLiteral("w"), QStringLiteral("h"), QStringLiteral("clock_timezone"),
        QStringLiteral("clock_timezone_iana"), QStringLiteral("clock_format"), QStringLiteral("clock_show_date"),
        QStringLiteral("clock_date_format"), QStringLiteral("clock_seconds")};
    return names;
}

// Qt leaves localName() empty for elements made without namespace processing; the tag name then
// stands in, prefix included.
QString localName(const QDomElement &element)
{
    const QString local = element.localName();
    return local.isEmpty() ? element.tagName() : local;
}

QString attribute(const QDomElement &element, const QString &name, const QString &fallback = QString())
{
    return element.hasAttribute(name) ? element.attribute(name) : fallback;
}

// A base-10 32-bit integer; anything else reads as 0.
int readInt(const QString &text)
{
    // Parsed as 64 bits first so that the range can be tested: 3000000000 parses but doesn't fit
    // an int and gives 0, as does "12px".
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

// Namespace declarations are left out because the writer makes its own. The map sorts by name, so
// saved attributes keep a stable order whatever order the DOM lists them in.
QMap<QString, QString> unknownAttributes(const QDomElement &element, const QStringList &known)
{
    QMap<QString, QString> extra;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attr = attributes.item(i).toAttr();
        if (attr.isNull() || attr.name().startsWith(QLatin1String("xmlns")))
            continue;
        if (!known.contains(attr.name()))
            extra.insert(attr.name(), attr.value());
    }
    return extra;
}

// To be called right after the start element and its own attributes: QXmlStreamWriter takes
// attributes only before the element's content.
void writeExtra(QXmlStreamWriter &writer, const QMap<QString, QString> &extra)
{
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        writer.writeAttribute(it.key(), it.value());
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The write accessors: nothing happens for an unchanged value.
template <typename T, typename Owner>
bool assign(T &field, const T &value, Owner *owner, void (Owner::*changed)())
{
    // The result tells the setters whether to raise their broader signal. Stopping here on an
    // equal value also keeps two-way QML bindings from echoing a change back and forth.
    if (field == value)
        return false;
    field = value;
    emit(owner->*changed)();
    return true;
}

} // namespace

// ---- WidgetModel -------------------------------------------------------------

WidgetModel::WidgetModel(QObject *parent)
    : QObject(parent)
{
}

// Defines one setter: the property's own signal comes first, then modelChanged, which the page
// passes on up to the modified flag.
#define HAVREL_WIDGET_SETTER(Setter, Type, field, signal)                                                          \
    void WidgetModel::Setter(Type value)                                                                            \
    {                                                                                                               \
        if (assign(field, value, this, &WidgetModel::signal))                                                      \
            emit modelChanged();                                                                                   \
    }

HAVREL_WIDGET_SETTER(setIoId, const QString &, m_ioId, ioIdChanged)
HAVREL_WIDGET_SETTER(setType, const QString &, m_type, typeChanged)
HAVREL_WIDGET_SETTER(setName, const QString &, m_name, nameChanged)
HAVREL_WIDGET_SETTER(setX, int, m_x, xChanged)
HAVREL_WIDGET_SETTER(setY, int, m_y, yChanged)
HAVREL_WIDGET_SETTER(setW, int, m_w, wChanged)
HAVREL_WIDGET_SETTER(setH, int, m_h, hChanged)
HAVREL_WIDGET_SETTER(setClockTimezone, const QString &, m_clockTimezone, clockTimezoneChanged)
HAVREL_WIDGET_SETTER(setClockFormat, const QString &, m_clockFormat, clockFormatChanged)
HAVREL_WIDGET_SETTER(setClockShowDate, bool, m_clockShowDate, clockShowDateChanged)
HAVREL_WIDGET_SETTER(setClockDateFormat, const QString &, m_clockDateFormat, clockDateFormatChanged)
HAVREL_WIDGET_SETTER(setClockSeconds, bool, m_clockSeconds, clockSecondsChanged)
#undef HAVREL_WIDGET_SETTER

void WidgetModel::setExtraAttribute(const QString &name, const QString &value)
{
    // Replaces a value of the same name. The name must not be one that writeXml writes itself, or
    // the element would carry it twice.
    extraAttributes.insert(name, value);
    emit modelChanged();
}

void WidgetModel::writeXml(QXmlStreamWriter &writer) const
{
    // The type alone decides the layout: a clock has no io_id, and only a clock gets the clock_
    // attributes.
    const bool clock = category() == QLatin1String("Clock");
    writer.writeStartElement(kNamespace, QStringLiteral("widget"));
    if (!clock)
        writer.writeAttribute(QStringLiteral("io_id"), m_ioId);
    writer.writeAttribute(QStringLiteral("type"), m_type);
    if (!m_name.isEmpty())
        writer.writeAttribute(QStringLiteral("name"), m_name);
    writer.writeAttribute(QStringLiteral("x"), QString::number(m_x));
    writer.writeAttribute(QStringLiteral("y"), QString::number(m_y));
    writer.writeAttribute(QStringLiteral("w"), QString::number(m_w));
    writer.writeAttribute(QStringLiteral("h"), QString::number(m_h));
    if (clock) {
        // The IANA name wins. The old text is written only when it couldn't be converted on
        // loading, so saving doesn't lose the zone the project had.
        if (!m_clockTimezone.isEmpty())
            writer.writeAttribute(QStringLiteral("clock_timezone_iana"), m_clockTimezone);
        else if (!legacyClockTimezone.isEmpty())
            writer.writeAttribute(QStringLiteral("clock_timezone"), legacyClockTimezone);
        writer.writeAttribute(QStringLiteral("clock_format"), m_clockFormat);
        writer.writeAttribute(QStringLiteral("clock_show_date"), boolText(m_clockShowDate));
        writer.writeAttribute(QStringLiteral("clock_date_format"), m_clockDateFormat);
        writer.writeAttribute(QStringLiteral("clock_seconds"), boolText(m_clockSeconds));
    }
    writeExtra(writer, extraAttributes);
    writer.writeEndElement();
}

// Sets the fields without any signal, so it suits a widget nobody is bound to yet; PageModel calls
// it on new widgets and signals once for the whole page.
void WidgetModel::fromXmlElement(const QDomElement &element)
{
    m_ioId = attribute(element, QStringLiteral("io_id"));
    m_type = attribute(element, QStringLiteral("type"));
    m_name = attribute(element, QStringLiteral("name"));
    m_x = readInt(attribute(element, QStringLiteral("x"), QStringLiteral("0")));
    m_y = readInt(attribute(element, QStringLiteral("y"), QStringLiteral("0")));
    m_w = readInt(attribute(element, QStringLiteral("w"), QStringLiteral("1")));
    m_h = readInt(attribute(element, QStringLiteral("h"), QStringLiteral("1")));

    // A Generic widget takes the type of its IO, if that type is on offer: gui type "light" makes
    // it a LightSwitch, while "shutter" maps to Shutter, which isn't offered, and it stays
    // Generic. The IO must already be in the room list, else nothing changes.
    if (m_type == QLatin1String("Generic") && !m_ioId.isEmpty()) {
        const QString upgraded = widgetTypeForGuiType(guiTypeOfIO(m_ioId));
        if (availableWidgetTypes().contains(upgraded))
            m_type = upgraded;
    }

    if (category() == QLatin1String("Clock")) {
        const QString iana = attribute(element, QStringLiteral("clock_timezone_iana"));
        legacyClockTimezone.clear();
        if (!iana.isEmpty()) {
            m_clockTimezone = iana;
        } else {
            // With neither attribute the zone starts from "UTC". A present old value that
            // posixTzToIana turns into an empty text is kept word for word, so writeXml can put it
            // back.
            const QString legacy = attribute(element, QStringLiteral("clock_timezone"), QStringLiteral("UTC"));
            m_clockTimezone = posixTzToIana(normalizeLegacyTimezone(legacy));
            if (m_clockTimezone.isEmpty() && element.hasAttribute(QStringLiteral("clock_timezone")))
                legacyClockTimezone = element.attribute(QStringLiteral("clock_timezone"));
        }
        m_clockFormat = attribute(element, QStringLiteral("clock_format"), QStringLiteral("24"));
        // Only the exact text "true" switches this on; "1" or "True" reads as false.
        m_clockShowDate = attribute(element, QStringLiteral("clock_show_date"), QStringLiteral("true"))
                       == QLatin1String("true");
        m_clockDateFormat = attribute(element, QStringLiteral("clock_date_format"), QStringLiteral("DD/MM/YYYY"));
        m_clockSeconds = attribute(element, QStringLiteral("clock_seconds"), QStringLiteral("false"))
                      == QLatin1String("true");
    }
    extraAttributes = unknownAttributes(element, knownWidgetAttributes());
}

// The types offered for IO widgets, and the gate for the Generic upgrade in fromXmlElement.
// widgetTypeForGuiType knows more types than these, so adding one here also changes what loading
// does to Generic widgets.
QStringList WidgetModel::availableWidgetTypes()
{
    return {QStringLiteral("LightSwitch"), QStringLiteral("Temperature"), QStringLiteral("Scenario"),
            QStringLiteral("Climate")};
}

// The lookup lowers the case first, so keys must be lower case. An empty or unknown gui type, as
// for an IO that wasn't found, gives Generic.
QString WidgetModel::widgetTypeForGuiType(const QString &guiType)
{
    static const QHash<QString, QString> table{
        {QStringLiteral("light"), QStringLiteral("LightSwitch")},
        {QStringLiteral("switch"), QStringLiteral("LightSwitch")},
        {QStringLiteral("switch_long"), QStringLiteral("LightSwitch")},
        {QStringLiteral("switch3"), QStringLiteral("LightSwitch")},
        {QStringLiteral("var_bool"), QStringLiteral("LightSwitch")},
        {QStringLiteral("light_dimmer"), QStringLiteral("LightSwitch")},
        {QStringLiteral("light_rgb"), QStringLiteral("LightSwitch")},
        {QStringLiteral("temp"), QStringLiteral("Temperature")},
        {QStringLiteral("scenario"), QStringLiteral("Scenario")},
        {QStringLiteral("climate"), QStringLiteral("Climate")},
        {QStringLiteral("shutter"), QStringLiteral("Shutter")},
        {QStringLiteral("shutter_smart"), QStringLiteral("Shutter")},
        {QStringLiteral("analog_in"), QStringLiteral("Gauge")},
        {QStringLiteral("analog_out"), QStringLiteral("Gauge")},
        {QStringLiteral("var_int"), QStringLiteral("Gauge")},
        {QStringLiteral("time"), QStringLiteral("Timer")},
        {QStringLiteral("timer"), QStringLiteral("Timer")},
        {QStringLiteral("time_range"), QStringLiteral("TimeRange")},
        {QStringLiteral("string_in"), QStringLiteral("Text")},
        {QStringLiteral("string_out"), QStringLiteral("Text")},
        {QStringLiteral("var_string"), QStringLiteral("Text")},
        {QStringLiteral("audio"), QStringLiteral("Audio")},
        {QStringLiteral("camera"), QStringLiteral("Camera")},
        {QStringLiteral("avreceiver"), QStringLiteral("AVReceiver")},
    };
    return table.value(guiType.toLower(), QStringLiteral("Generic"));
}

// Every type but "Clock" counts as IO, an empty or unknown one too, and so needs an io_id in
// validateWidgets.
QString WidgetModel::categoryForType(const QString &type)
{
    return type == QLatin1String("Clock") ? QStringLiteral("Clock") : QStringLiteral("IO");
}

QStringList WidgetModel::availableCategories()
{
    return {QStringLiteral("IO"), QStringLiteral("Clock")};
}

QStringList WidgetModel::typesForCategory(const QString &category)
{
    if (category == QLatin1String("Clock"))
        return {QStringLiteral("Clock")};
    return availableWidgetTypes();
}

bool WidgetModel::categoryRequiresIO(const QString &category)
{
    return category == QLatin1String("IO");
}

QStringList WidgetModel::availableTimezones()
{
    return ianaTimezoneList();
}

QStringList WidgetModel::availableDateFormats()
{
    return {QStringLiteral("DD/MM/YYYY"), QStringLiteral("MM/DD/YYYY"), QStringLiteral("YYYY-MM-DD"),
            QStringLiteral("DD MMM YYYY"), QStringLiteral("MMM DD YYYY")};
}

// ---- PageModel ---------------------------------------------------------------

PageModel::PageModel(QObject *parent)
    : QObject(parent)
{
}

// Done here and not left to QObject, whose destructor deletes children only after this class's
// members, m_widgets among them, are gone.
PageModel::~PageModel()
{
    deleteWidgetsNow();
}

QQmlListProperty<WidgetModel> PageModel::widgets()
{
    return QQmlListProperty<WidgetModel>(this, nullptr, &PageModel::widgetsAppend, &PageModel::widgetsCount,
                                         &PageModel::widgetsAt, &PageModel::widgetsClear,
                                         &PageModel::widgetsReplace, &PageModel::widgetsRemoveLast);
}

void PageModel::setName(const QString &value)
{
    if (assign(m_name, value, this, &PageModel::nameChanged))
        emit modelChanged();
}

void PageModel::setPageType(const QString &value)
{
    if (assign(m_pageType, value, this, &PageModel::pageTypeChanged))
        emit modelChanged();
}

WidgetModel *PageModel::widgetAt(int index) const
{
    return index >= 0 && index < m_widgets.size() ? m_widgets.at(index) : nullptr;
}

void PageModel::addWidget(WidgetModel *widget)
{
    if (widget)
        appendWidgetObject(widget);
}

WidgetModel *PageModel::createWidget(const QString &ioId, const QString &type, int x, int y, int w, int h)
{
    // A widget without cells could never be seen, moved or removed on the grid.
    if (w < 1 || h < 1) {
        qWarning() << "PageModel: refused a widget of" << w << "x" << h << "cells";
        return nullptr;
    }
    auto *widget = new WidgetModel(this);
    widget->setIoId(ioId);
    widget->setType(type);
    widget->setX(x);
    widget->setY(y);
    widget->setW(w);
    widget->setH(h);
    m_widgets.append(widget);
    // Connected only now, so the setters' signals above don't reach the page, and listeners get
    // one widgetsChanged and one modelChanged for the new widget.
    connect(widget, &WidgetModel::modelChanged, this, &PageModel::modelChanged);
    emit widgetsChanged();
    emit modelChanged();
    return widget;
}

void PageModel::removeWidget(int index)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    WidgetModel *widget = m_widgets.takeAt(index);
    disconnect(widget, nullptr, this, nullptr);
    // Deleted later, as the removal may come from a handler of this very widget, which must stay
    // valid until it returns.
    widget->deleteLater();
    emit widgetsChanged();
    emit modelChanged();
}

// indexOf gives -1 for a widget of another page, and nothing happens.
void PageModel::removeWidgetObject(WidgetModel *widget)
{
    const qsizetype index = m_widgets.indexOf(widget);
    if (index >= 0)
        removeWidget(int(index));
}

// toIndex is the place in the finished list: moving 0 to 2 turns A, B, C into B, C, A.
void PageModel::moveWidget(int fromIndex, int toIndex)
{
    const int count = int(m_widgets.size());
    if (fromIndex < 0 || fromIndex >= count || toIndex < 0 || toIndex >= count || fromIndex == toIndex)
        return;
    m_widgets.move(fromIndex, toIndex);
    emit widgetsChanged();
    emit modelChanged();
}

void PageModel::clearWidgets()
{
    if (m_widgets.isEmpty())
        return;
    deleteWidgetsNow();
    emit widgetsChanged();
    emit modelChanged();
}

// Deletes at once and signals nothing; callers signal when they need to. Don't call it from a
// handler of one of the widgets, which would be destroyed while still running.
void PageModel::deleteWidgetsNow()
{
    // The member is emptied first, so code reached during the deletes finds no dangling pointers
    // in it.
    const QList<WidgetModel *> widgets = std::exchange(m_widgets, {});
    for (WidgetModel *widget : widgets) {
        disconnect(widget, nullptr, this, nullptr);
        delete widget;
    }
}

void PageModel::appendWidgetObject(WidgetModel *widget)
{
    // Reparenting hands over ownership, also from QML: its engine doesn't collect objects that
    // have a parent. The widget must not be null; both callers check.
    widget->setParent(this);
    m_widgets.append(widget);
    connect(widget, &WidgetModel::modelChanged, this, &PageModel::modelChanged);
    emit widgetsChanged();
    emit modelChanged();
}

// Null removes the entry and shortens the list. Putting a widget in its own place must do nothing,
// or it would be deleted while still listed.
void PageModel::replaceWidget(int index, WidgetModel *widget)
{
    if (index < 0 || index >= m_widgets.size() || m_widgets.at(index) == widget)
        return;
    if (!widget) {
        removeWidget(index);
        return;
    }
    WidgetModel *old = m_widgets.at(index);
    disconnect(old, nullptr, this, nullptr);
    old->deleteLater();
    widget->setParent(this);
    m_widgets[index] = widget;
    connect(widget, &WidgetModel::modelChanged, this, &PageModel::modelChanged);
    emit widgetsChanged();
    emit modelChanged();
}

void PageModel::setExtraAttribute(const QString &name, const QString &value)
{
    extraAttributes.insert(name, value);
    emit modelChanged();
}

void PageModel::widgetsAppend(QQmlListProperty<WidgetModel> *list, WidgetModel *widget)
{
    if (widget)
        static_cast<PageModel *>(list->object)->appendWidgetObject(widget);
}

qsizetype PageModel::widgetsCount(QQmlListProperty<WidgetModel> *list)
{
    return static_cast<PageModel *>(list->object)->m_widgets.size();
}

WidgetModel *PageModel::widgetsAt(QQmlListProperty<WidgetModel> *list, qsizetype index)
{
    return static_cast<PageModel *>(list->object)->widgetAt(int(index));
}

void PageModel::widgetsClear(QQmlListProperty<WidgetModel> *list)
{
    static_cast<PageModel *>(list->object)->clearWidgets();
}

// Qt's own fallbacks for these two clear the list and append the old pointers
// again, after they were deleted.
void PageModel::widgetsReplace(QQmlListProperty<WidgetModel> *list, qsizetype index, WidgetModel *widget)
{
    static_cast<PageModel *>(list->object)->replaceWidget(int(index), widget);
}

// On an empty page the index is -1, which removeWidget ignores.
void PageModel::widgetsRemoveLast(QQmlListProperty<WidgetModel> *list)
{
    auto *page = static_cast<PageModel *>(list->object);
    page->removeWidget(page->widgetCount() - 1);
}

void PageModel::writeXml(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(kNamespace, QStringLiteral("page"));
    writer.writeAttribute(QStringLiteral("name"), m_name);
    writer.writeAttribute(QStringLiteral("type"), m_pageType);
    writeExtra(writer, extraAttributes);
    for (const WidgetModel *widget : m_widgets)
        widget->writeXml(writer);
    writer.writeEndElement();
}

// Replaces the page's content. modelChanged isn't raised: loading isn't an edit.
void PageModel::fromXmlElement(const QDomElement &element)
{
    deleteWidgetsNow();
    m_name = attribute(element, QStringLiteral("name"), QStringLiteral("Page"));
    m_pageType = attribute(element, QStringLiteral("type"), QStringLiteral("default"));
    extraAttributes = unknownAttributes(element, knownPageAttributes());
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (localName(child) != QLatin1String("widget"))
            continue;
        auto *widget = new WidgetModel(this);
        widget->fromXmlElement(child);
        m_widgets.append(widget);
        connect(widget, &WidgetModel::modelChanged, this, &PageModel::modelChanged);
    }
    emit widgetsChanged();
}

// ---- RemoteUIModel -----------------------------------------------------------

RemoteUIModel::RemoteUIModel(QObject *parent)
    : QObject(parent)
{
}

// As in ~PageModel, while m_pages still exists; each page deletes its widgets in turn.
RemoteUIModel::~RemoteUIModel()
{
    deletePagesNow();
}

QQmlListProperty<PageModel> RemoteUIModel::pages()
{
    return QQmlListProperty<PageModel>(this, nullptr, &RemoteUIModel::pagesAppend, &RemoteUIModel::pagesCount,
                                       &RemoteUIModel::pagesAt, &RemoteUIModel::pagesClear,
                                       &RemoteUIModel::pagesReplace, &RemoteUIModel::pagesRemoveLast);
}

// modifiedChanged goes out on the first edit only; further edits are silent until
// setModified(false).
void RemoteUIModel::markModified()
{
    if (m_modified)
        return;
    m_modified = true;
    emit modifiedChanged();
}

#define HAVREL_PANEL_SETTER(Setter, Type, field, signal)                                                           \
    void RemoteUIModel::Setter(Type value)                                                                          \
    {                                                                                                               \
        if (assign(field, value, this, &RemoteUIModel::signal))                                                    \
            markModified();                                                                                         \
    }

HAVREL_PANEL_SETTER(setGridW, int, m_gridW, gridWChanged)
HAVREL_PANEL_SETTER(setGridH, int, m_gridH, gridHChanged)
HAVREL_PANEL_SETTER(setTitle, const QString &, m_title, titleChanged)
HAVREL_PANEL_SETTER(setScreensaverTimeout, int, m_screensaverTimeout, screensaverTimeoutChanged)
HAVREL_PANEL_SETTER(setScreensaverMode, const QString &, m_screensaverMode, screensaverModeChanged)
HAVREL_PANEL_SETTER(setScreensaverClockTimezone, const QString &, m_screensaverClockTimezone,
                    screensaverClockTimezoneChanged)
HAVREL_PANEL_SETTER(setScreensaverClockFormat, const QString &, m_screensaverClockFormat,
                    screensaverClockFormatChanged)
HAVREL_PANEL_SETTER(setScreensaverClockShowDate, bool, m_screensaverClockShowDate, screensaverClockShowDateChanged)
HAVREL_PANEL_SETTER(setScreensaverClockDateFormat, const QString &, m_screensaverClockDateFormat,
                    screensaverClockDateFormatChanged)
HAVREL_PANEL_SETTER(setScreensaverClockSeconds, bool, m_screensaverClockSeconds, screensaverClockSecondsChanged)
#undef HAVREL_PANEL_SETTER

void RemoteUIModel::setScreensaverDimming(int value)
{
    // Compared before clamping: 150 over a stored 100 still counts as a change.
    if (value == m_screensaverDimming)
        return;
    m_screensaverDimming = std::clamp(value, 0, 100);
    emit screensaverDimmingChanged();
    markModified();
}

// The page shown is view state and doesn't mark the panel modified. An index out of range is
// ignored, so pages must be there before one is selected.
void RemoteUIModel::setCurrentPageIndex(int value)
{
    if (value < 0 || value >= pageCount() || value == m_currentPageIndex)
        return;
    m_currentPageIndex = value;
    emit currentPageIndexChanged();
}

// Sets both sides with a single modelChanged at the end. While gridWChanged runs, the height is
// still the old one.
void RemoteUIModel::setGridSize(int w, int h)
{
    bool changed = false;
    if (w != m_gridW) {
        m_gridW = w;
        emit gridWChanged();
        changed = true;
    }
    if (h != m_gridH) {
        m_gridH = h;
        emit gridHChanged();
        changed = true;
    }
    if (changed)
        emit modelChanged();
}

// Lowers the flag as well; markModified() can only raise it.
void RemoteUIModel::setModified(bool value)
{
    if (value == m_modified)
        return;
    m_modified = value;
    emit modifiedChanged();
}

// Looks for an IO widget without an io_id and stops at the first, in page and widget order. The
// outputs get its page index and grid position, and are left untouched when true is returned.
bool RemoteUIModel::validateWidgets(int &outPageIndex, int &outWidgetX, int &outWidgetY) const
{
    for (int p = 0; p < m_pages.size(); ++p) {
        const PageModel *page = m_pages.at(p);
        if (!page)
            continue;
        for (int i = 0; i < page->widgetCount(); ++i) {
            const WidgetModel *widget = page->widgetAt(i);
            if (!widget)
                continue;
            if (WidgetModel::categoryRequiresIO(WidgetModel::categoryForType(widget->type()))
                && widget->ioId().isEmpty()) {
                outPageIndex = p;
                outWidgetX = widget->x();
                outWidgetY = widget->y();
                return false;
            }
        }
    }
    return true;
}

PageModel *RemoteUIModel::pageAt(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

PageModel *RemoteUIModel::currentPage() const
{
    return pageAt(m_currentPageIndex);
}

// Raises no signal, so fromXml can take in many pages and signal once; callers that edit add
// pagesChanged and markModified().
void RemoteUIModel::adoptPage(PageModel *page)
{
    page->setParent(this);
    m_pages.append(page);
    connect(page, &PageModel::modelChanged, this, &RemoteUIModel::onPageModelChanged);
}

PageModel *RemoteUIModel::addPage()
{
    auto *page = new PageModel(this);
    adoptPage(page);
    emit pagesChanged();
    markModified();
    return page;
}

void RemoteUIModel::removePage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    // The sole page can't go, so the index below doesn't drop to -1.
    if (pageCount() == 1) {
        qWarning() << "RemoteUIModel: Cannot remove the last page";
        return;
    }
    PageModel *page = m_pages.takeAt(index);
    disconnect(page, nullptr, this, nullptr);
    page->deleteLater();
    // With three pages and the last one current, removing one leaves index 2 past the end, and it
    // becomes 1. This comes before pagesChanged, so its handlers find a valid current page.
    if (m_currentPageIndex >= pageCount()) {
        m_currentPageIndex = pageCount() - 1;
        emit currentPageIndexChanged();
    }
    emit pagesChanged();
    markModified();
}

void RemoteUIModel::movePage(int fromIndex, int toIndex)
{
    const int count = pageCount();
    if (fromIndex < 0 || fromIndex >= count || toIndex < 0 || toIndex >= count || fromIndex == toIndex)
        return;
    m_pages.move(fromIndex, toIndex);
    if (m_currentPageIndex == fromIndex) {
        m_currentPageIndex = toIndex;
        emit currentPageIndexChanged();
    }
    emit pagesChanged();
    markModified();
}

// Same order and limits as deleteWidgetsNow(): list emptied first, no signals, not from a handler
// of a page or its widgets.
void RemoteUIModel::deletePagesNow()
{
    const QList<PageModel *> pages = std::exchange(m_pages, {});
    for (PageModel *page : pages) {
        disconnect(page, nullptr, this, nullptr);
        delete page;
    }
}

// Leaves one new blank page and not an empty list, so currentPage() has something to return. A
// model that is already empty is left as it is.
void RemoteUIModel::clearPages()
{
    if (m_pages.isEmpty())
        return;
    deletePagesNow();
    adoptPage(new PageModel(this));
    m_currentPageIndex = 0;
    emit currentPageIndexChanged();
    emit pagesChanged();
    markModified();
}

// End of the chain from widget to page to panel. The flag is up before modelChanged goes out, so
// listeners can rely on it.
void RemoteUIModel::onPageModelChanged()
{
    markModified();
    emit modelChanged();
}

void RemoteUIModel::pagesAppend(QQmlListProperty<PageModel> *list, PageModel *page)
{
    if (!page)
        return;
    auto *model = static_cast<RemoteUIModel *>(list->object);
    model->adoptPage(page);
    emit model->pagesChanged();
    model->markModified();
}

qsizetype RemoteUIModel::pagesCount(QQmlListProperty<PageModel> *list)
{
    return static_cast<RemoteUIModel *>(list->object)->pageCount();
}

PageModel *RemoteUIModel::pagesAt(QQmlListProperty<PageModel> *list, qsizetype index)
{
    return static_cast<RemoteUIModel *>(list->object)->pageAt(int(index));
}

void RemoteUIModel::pagesClear(QQmlListProperty<PageModel> *list)
{
    static_cast<RemoteUIModel *>(list->object)->clearPages();
}

// Qt's own fallbacks for these two clear the list (deleting every page) and
// append the deleted pointers again.
void RemoteUIModel::pagesReplace(QQmlListProperty<PageModel> *list, qsizetype index, PageModel *page)
{
    auto *model = static_cast<RemoteUIModel *>(list->object);
    // Null is refused here, while replaceWidget treats it as a removal.
    if (index < 0 || index >= model->pageCount() || !page || model->m_pages.at(index) == page)
        return;
    PageModel *old = model->m_pages.at(index);
    disconnect(old, nullptr, model, nullptr);
    old->deleteLater();
    page->setParent(model);
    model->m_pages[index] = page;
    connect(page, &PageModel::modelChanged, model, &RemoteUIModel::onPageModelChanged);
    emit model->pagesChanged();
    model->markModified();
}

// With one page left removePage refuses, so the list keeps it.
void RemoteUIModel::pagesRemoveLast(QQmlListProperty<PageModel> *list)
{
    auto *model = static_cast<RemoteUIModel *>(list->object);
    model->removePage(model->pageCount() - 1);
}

// Writes a fragment without an XML declaration, pages and widgets only: grid, title and
// screensaver settings aren't part of it. fromXml reads it back by wrapping it.
QString RemoteUIModel::toXml() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    // Must come before the start element, so that the havrel prefix is declared on it.
    writer.writeNamespace(kNamespace, QStringLiteral("havrel"));
    writer.writeStartElement(kNamespace, QStringLiteral("pages"));
    for (const PageModel *page : m_pages)
        page->writeXml(writer);
    writer.writeEndElement();
    // Auto-formatting starts a document without a declaration on a new line.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    text += QLatin1Char('\n');
    return text;
}

// False means the XML couldn't be parsed. Text that parses but holds no pages still gives true,
// with one blank page.
bool RemoteUIModel::fromXml(const QString &text)
{
    deletePagesNow();
    if (text.isEmpty()) {
        // No text is a new panel: one blank page, and the modified flag isn't touched.
        adoptPage(new PageModel(this));
        emit pagesChanged();
        return true;
    }
    QString document = text;
    // A fragment gets a root that declares the havrel prefix, without which it might not parse.
    // Text with its own declaration can't be wrapped, as a declaration is allowed only at the very
    // start, so it must bring its own root around the pages element.
    if (!text.trimmed().startsWith(QLatin1String("<?xml"))) {
        document = QStringLiteral("<?xml version=\"1.0\"?><root xmlns:havrel=\"") + kNamespace
                 + QStringLiteral("\">") + text + QStringLiteral("</root>");
    }
    QString message;
    int line = 0;
    int column = 0;
    // Namespace processing is on, so that localName() yields "pages" for havrel:pages.
    if (!m_document.setContent(document, true, &message, &line, &column)) {
        qWarning().noquote() << "RemoteUIModel: Failed to parse XML:" << message << "at line" << line << "column"
                             << column;
        return false;
    }
    const QDomElement first = m_document.documentElement().firstChildElement();
    if (!first.isNull() && localName(first) == QLatin1String("pages")) {
        for (QDomElement child = first.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (localName(child) != QLatin1String("page"))
                continue;
            auto *page = new PageModel(this);
            // Read before adoptPage connects it, so nothing here marks the panel modified.
            page->fromXmlElement(child);
            adoptPage(page);
        }
    }
    if (m_pages.isEmpty())
        adoptPage(new PageModel(this));
    m_currentPageIndex = 0;
    emit pagesChanged();
    emit currentPageIndexChanged();
    return true;
}

// Inputs are searched first, so an id found among both gives the input's type. An unknown id gives
// an empty text.
QString guiTypeOfIO(const QString &ioId)
{
    const std::string id = ioId.toStdString();
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    Havrel::IOBase *io = rooms->findInput(id);
    if (!io)
        io = rooms->findOutput(id);
    return io ? QString::fromStdString(io->guiType) : QString();
}

void registerRemoteUIQmlTypes()
{
    // The static initializer runs once per process, so repeated calls register nothing more. QML
    // that imports Havrel.RemoteUI 1.0 must be loaded after the first call.
    static const bool registered = [] {
        const char *uri = "Havrel.RemoteUI";
        qmlRegisterType<RemoteUIModel>(uri, 1, 0, "RemoteUIModel");
        qmlRegisterType<PageModel>(uri, 1, 0, "PageModel");
        qmlRegisterType<WidgetModel>(uri, 1, 0, "WidgetModel");
        return true;
    }();
    Q_UNUSED(registered);
}
