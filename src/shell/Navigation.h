#pragma once

#include "events/Section.h"

#include <optional>

namespace zepta {

class ImageSource;

/// The navigation as sections and menus see it.
class Navigation {
public:
    virtual ~Navigation() = default;

    /// None until the first section is laid out.
    virtual std::optional<Section> currentsection() const = 0;
    /// None until a section has been left.
    virtual std::optional<Section> previoussection() const = 0;
    /// True from the request for a change until the new section has faded in.
    virtual bool isChangingSection() const = 0;
    /// The section on screen or, after a submission, the one before it; null if that has no picture to offer.
    virtual const ImageSource* imageSource() const = 0;

    /// The section on screen has built its display tree.
    virtual void onSectionLayout() = 0;
    /// It has faded in.
    virtual void onSectionDisplay() = 0;
    /// It has faded out.
    virtual void onSectionRemove() = 0;
};

} // namespace zepta
