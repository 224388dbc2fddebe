#pragma once

#include "display/ContentDisplayAnimator.h"
#include "platform/scene/Container.h"
#include "shell/Commander.h"
#include "shell/Navigation.h"

namespace zepta {

/// The base of every section. The object lives as long as the app; its display tree is built anew for each visit.
///
/// A visit runs `layout`, `displayContent`, `displayExtraContent`, and later `removeContent` and `destroy`. A section
/// that is left while it still fades in gets no `displayExtraContent`.
class AbstractContent : public Container {
public:
    AbstractContent(Commander& pCommander, Navigation& pController);

    /// Once, at start-up.
    virtual void init() {}
    /// Builds the display tree and ends with `controller.onSectionLayout()`.
    virtual void layout() = 0;
    /// Starts the fade-in.
    virtual void displayContent() { display(displayIndexArray); }
    /// After the fade-in: the section starts its work.
    virtual void displayExtraContent() {}
    /// Stops the section's work and starts its exit, which has to end in exactly one `onRemove`.
    virtual void removeContent() { remove(displayIndexArray); }
    /// After the exit.
    virtual void destroy();

    /// Cancels what the visit started, then runs `removeContent`.
    void leave();

protected:
    using List = ContentDisplayAnimator::List;

    /// These fade the listed children one after another or, without any, the whole section.
    void display(const List& list = {});
    void remove(const List& list = {});
    void onDisplay();
    void onRemove();

    /// The height of the stage above the menu bar.
    double sectionHeight() const;
    /// Adds the grey ground, from the top of the stage to the menu bar.
    void addBackground();
    /// Keeps everything of the section off the menu bar.
    void maskAboveBar();

    Commander& commander;
    Navigation& controller;
    ApplicationVO& appVO;
    Scheduler& scheduler;
    List displayIndexArray;
    /// The timers, requests and listeners of this visit. Emptied just before `removeContent`, and again by `onRemove`.
    Handles visit;

private:
    ContentDisplayAnimator _animator;
};

} // namespace zepta
