// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/access.h"

#include "app/widgets/labels.h"
#include "app/widgets/updown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace app {

namespace {

const char* const kReadingOrder = "zelaReadingOrder";
const QLatin1String kAnnouncer("Announcer");

using WidgetList = QList<QPointer<QWidget>>;

// A link label: read as a link by its text; a screen reader can follow it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        // Later, as a pressed button does: the window it opens may run a
        // loop of its own, which must not hold up the screen reader's call.
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<LinkLabel*>(widget()), &LinkLabel::clicked, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
};

// A spin button: its value is the number in its field.
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(UpDown* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override {
        bool number = false;
        const int shown = Spin()->Associate()->text().toInt(&number);
        return number ? shown : Spin()->Position();
    }
    void setCurrentValue(const QVariant& value) override {
        const int wanted = qBound(Spin()->Minimum(), value.toInt(), Spin()->Maximum());
        for (int guard = Spin()->Maximum() - Spin()->Minimum(); guard >= 0 && currentValue().toInt() != wanted; --guard)
            Spin()->Step(wanted > currentValue().toInt() ? +1 : -1);
    }
    QVariant maximumValue() const override { return Spin()->Maximum(); }
    QVariant minimumValue() const override { return Spin()->Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown* Spin() const { return static_cast<UpDown*>(widget()); }
};

// A container whose children are read in the order given to it.
class OrderedAccessible : public QAccessibleWidget {
public:
    explicit OrderedAccessible(QWidget* container) : QAccessibleWidget(container, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> all;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow()) all.append(child);
        }
        QList<QWidget*> ordered;
        for (const QPointer<QWidget>& listed : widget()->property(kReadingOrder).value<WidgetList>()) {
            if (listed && all.contains(listed.data()) && !ordered.contains(listed.data())) ordered.append(listed.data());
        }
        for (QWidget* child : all)
            if (!ordered.contains(child)) ordered.append(child);
        return ordered;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only for the class the object really is: for its base classes the
    // toolkit's own interfaces stay in charge.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* link = qobject_cast<LinkLabel*>(widget)) return new LinkAccessible(link);
    if (auto* spin = qobject_cast<UpDown*>(widget)) return new SpinAccessible(spin);
    if (widget->objectName() == kAnnouncer) return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget->property(kReadingOrder).isValid()) return new OrderedAccessible(widget);
    // A panel is a group of controls, not a window frame of its own.
    if (auto* frame = qobject_cast<QFrame*>(widget); frame && className == QLatin1String("QFrame") &&
                                                     frame->frameShape() == QFrame::Panel)
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

// The window's announcer: an invisible notification whose appearing a
// screen reader speaks.
QWidget* AnnouncerOf(QWidget* window) {
    for (QObject* child : window->children()) {
        if (child->isWidgetType() && child->objectName() == kAnnouncer) return static_cast<QWidget*>(child);
    }
    auto* announcer = new QWidget(window);
    announcer->setObjectName(kAnnouncer);
    announcer->setGeometry(0, 0, 1, 1);
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->lower();
    announcer->hide();
    return announcer;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleName(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit()) list->lineEdit()->setAccessibleName(name);
}

void NameByLabel(QWidget* field, QLabel* label) {
    label->setBuddy(field);
    // The buddy names only a field lying beside its label in one container;
    // an editable list's own field is named as well.
    auto* list = qobject_cast<QComboBox*>(field);
    if (label->parentWidget() != field->parentWidget() || (list && list->lineEdit())) SetAccessibleName(field, label->text());
}

void DescribeWindow(QWidget* window, const QString& heading) { window->window()->setAccessibleDescription(heading); }

void Announce(QWidget* source, const QString& text) {
    QWidget* announcer = AnnouncerOf(source->window());
    announcer->setAccessibleName(text);
    announcer->hide();
    announcer->show();
}

void AnnounceResult(QWidget* source, const QString& result) {
    Announce(source, QStringLiteral("Результат: %1").arg(result));
}

void SetReadingOrder(QWidget* container, const QList<QWidget*>& order) {
    WidgetList list;
    for (QWidget* widget : order) list.append(widget);
    container->setProperty(kReadingOrder, QVariant::fromValue(list));
    // A screen reader may already have asked for the container, and so have
    // been given the toolkit's reading; it is replaced.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(container);
    if (known && !dynamic_cast<OrderedAccessible*>(known)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        QAccessibleEvent reordered(container, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

QString WeightName(int base, int power, bool last) {
    return QStringLiteral("умножить на %1 в степени %2, %3")
        .arg(base)
        .arg(power)
        .arg(last ? QStringLiteral("равно") : QStringLiteral("плюс"));
}

QString PlaceholderName(int power) { return QStringLiteral("a с индексом %1").arg(power); }

} // namespace app
