/*
 * Picks the family from the fourth word of the description.
 */
#include "services/DeviceDetection.h"

namespace zepta::DeviceDetection {

QString getDevice(const QString& os)
{
    if (!os.startsWith("iPhone OS "))
        return NO_IOS;
    // "iPhone OS 17.0 iPad13,4" gives "iPad13,4", hence "ipad".
    const QString model = os.section(' ', 3, 3);
    for (const QString family : {"iPhone", "iPad", "iPod"}) {
        if (model.contains(family))
            return family.toLower();
    }
    return NO_IOS;
}

} // namespace zepta::DeviceDetection
