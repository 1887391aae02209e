#pragma once

#include <QObject>

namespace zav::app {

// What the program does itself on the connection that Qt's accessibility
// bridge opens to the desktop's accessibility bus. Both do nothing while the
// bridge has no connection (no assistive technology has asked for one).

// Tells listeners that `object`'s description changed, with the new text,
// as the AT-SPI event object:property-change:accessible-description from
// the object's own path. Qt 6.4's bridge sends this event for
// QAccessible::DescriptionChanged with a reference to the object where the
// text belongs, which a screen reader cannot speak (Orca logs "bad content
// sent to speak()" and says nothing), so the program sends it itself.
void SendDescriptionChanged(QObject& object);

// Answers the queries of assistive technology that wait on the main thread,
// and nothing else: no window input, no timer, no other queued call. The
// bridge's D-Bus thread posts each call it receives to the bridge's object
// on the main thread, where it would otherwise wait for the next pass of
// the event pump: up to a whole pause at the start speed. Without waiting.
void AnswerAccessibilityQueries();

}  // namespace zav::app
