#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace zelmor::ui {

namespace {

QAccessibleInterface* announcerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zelmor::ui::Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

const char* const kSpokenLabel = "zelmorSpokenLabel";

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

Announcer* Announcer::of(QWidget* window) {
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new Announcer(window);
}

void Announcer::say(const QString& text) {
    last_ = text;
    // no check for a listener: Qt drops the event itself when none listens,
    // and a status changes seldom
    if (text.isEmpty()) return;
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text);
}

void Announcer::sayChanged(const QString& text) {
    if (text != last_) say(text);
}

void setSpokenLabel(QWidget* box, const QString& name) {
    auto* label = box->property(kSpokenLabel).value<QLabel*>();
    if (!label) {
        if (name.isEmpty() || !box->parentWidget()) return;
        label = new QLabel(box->parentWidget());
        label->setTextFormat(Qt::PlainText);
        label->hide();
        label->setBuddy(box);
        box->setProperty(kSpokenLabel, QVariant::fromValue(label));
    }
    // an "&" would make the label a shortcut to the box
    QString text = name;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (label->text() != text) {
        label->setText(text);
        label->setAccessibleName(name);
    }
}

}  // namespace zelmor::ui
