#pragma once

#include <QObject>

namespace zav::app {

// Tells assistive technology that `object`'s description changed, with the
// new text, which a screen reader speaks.
void AnnounceDescriptionChange(QObject& object);

// Answers the queries of assistive technology that wait on the main thread,
// and nothing else: no window input, no timer, no other queued call.
// Without waiting, and doing nothing while no assistive technology has
// asked for the accessibility bus.
//
// This is the program's own need, not a fault of Qt's: the pause between
// two frames never returns to Qt's event loop, so a query would otherwise
// wait for the next pass of the event pump, up to a whole pause at the start
// speed. It relies on how Qt's bridge receives calls (Qt 6.4, and still
// 6.12): it serves every accessible object from one object registered at
// /org/a11y/atspi/accessible on its D-Bus connection named "a11y", and QtDBus
// posts each call for it to the main thread as a QEvent::MetaCall event.
void AnswerAccessibilityQueries();

}  // namespace zav::app
