/*
 * Stores the tag as a dynamic property of the object; an unset one reads as an invalid QVariant,
 * which toInt turns into 0.
 */
#include "platform/widgets/Tag.h"

#include <QObject>
#include <QVariant>

namespace varnhold {
namespace {
constexpr const char* TagProperty = "varnholdTag";
}

void SetTag(QObject& control, int tag)
{
    control.setProperty(TagProperty, tag);
}

int TagOf(const QObject& control)
{
    return control.property(TagProperty).toInt();
}

} // namespace varnhold
