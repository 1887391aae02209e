#include "app/accessibility/accessibility_bus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QPointer>

namespace zav::app {
namespace {

// The name under which the bridge registers its connection with QtDBus.
constexpr const char* BridgeConnection = "a11y";
// Where the bridge serves every accessible object, under its own id.
constexpr const char* AccessiblePath = "/org/a11y/atspi/accessible";

QDBusConnection BridgeBus() { return QDBusConnection(QString::fromLatin1(BridgeConnection)); }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 3)
// Qt's bridge before 6.8.3 (6.8.3 at the latest; 6.4 among them) sends
// AT-SPI's object:property-change:accessible-description with a reference
// to the object where the new text belongs (AtSpiAdaptor::notify), which a
// screen reader cannot speak: Orca logs "bad content sent to speak()" and
// says nothing. So the program sends the event itself, from the object's
// own path on the bridge's connection, as later Qt sends it.

constexpr const char* ApplicationPath = "/org/a11y/atspi/accessible/root";

// An AT-SPI event names the application that sends it, as (so).
struct ApplicationReference {
  QString service;
  QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ApplicationReference& reference) {
  argument.beginStructure();
  argument << reference.service << reference.path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ApplicationReference& reference) {
  argument.beginStructure();
  argument >> reference.service >> reference.path;
  argument.endStructure();
  return argument;
}

void SendDescriptionChanged(QObject& object) {
  const QDBusConnection bus = BridgeBus();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
  if (!bus.isConnected() || accessible == nullptr) {
    return;
  }
  static const QMetaType registered = qDBusRegisterMetaType<ApplicationReference>();
  static_cast<void>(registered);
  const QString path = QString::fromLatin1(AccessiblePath) + '/' +
                       QString::number(QAccessible::uniqueId(accessible));
  QDBusMessage event = QDBusMessage::createSignal(
      path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  event << QStringLiteral("accessible-description") << 0 << 0
        << QVariant::fromValue(QDBusVariant(accessible->text(QAccessible::Description)))
        << QVariant::fromValue(ApplicationReference{
               bus.baseService(), QDBusObjectPath(QString::fromLatin1(ApplicationPath))});
  bus.send(event);
}
#endif

}  // namespace

void AnnounceDescriptionChange(QObject& object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 3)
  SendDescriptionChanged(object);
#else
  QAccessibleEvent event(&object, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
#endif
}

void AnswerAccessibilityQueries() {
  if (!QAccessible::isActive()) {
    return;
  }
  // Looked up until the bridge has registered, then kept; the pointer
  // empties itself should the bridge go.
  static QPointer<QObject> bridge;
  if (bridge.isNull()) {
    bridge = BridgeBus().objectRegisteredAt(QString::fromLatin1(AccessiblePath));
  }
  if (!bridge.isNull()) {
    QCoreApplication::sendPostedEvents(bridge, QEvent::MetaCall);
  }
}

}  // namespace zav::app
