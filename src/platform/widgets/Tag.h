#pragma once

class QObject;

namespace varnhold {

// The integer a control carries so that one shared handler can tell it from its siblings.
void SetTag(QObject& control, int tag);
// 0 for a control that was never given a tag.
int TagOf(const QObject& control);

} // namespace varnhold
