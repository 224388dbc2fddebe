#pragma once

#include "platform/scene/Container.h"

#include <QString>

namespace zepta {

/// The base container of the UI kit: it has an id, is composited as one layer, and fades in and out.
class Component : public Container {
public:
    explicit Component(QString pId = {});

    /// Stops being a touch target, fades out and becomes invisible.
    virtual void hide(Scheduler& scheduler);
    /// Fades in from nothing and then is a touch target again.
    virtual void show(Scheduler& scheduler);
    /// Removes every child; the component can be filled again.
    virtual void destroy() { removeChildren(); }

    QString id;
};

} // namespace zepta
