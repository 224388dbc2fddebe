#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

/// The base of the short sections that say what is happening while the camera or the gallery is at work.
class LaunchContent : public AbstractContent {
public:
    void layout() override;
    void displayExtraContent() override { dispatch(_launch); }

    /// Swaps the waiting picture and text for the importing ones.
    void hideInfoText();

protected:
    /// Once it has faded in the section sends `launch`. Without a `waitingText` it says at once that it imports.
    LaunchContent(Commander& pCommander, Navigation& pController, const EventType<>& launch, QString waitingText = {});

private:
    void showPicture(const QString& artwork, double width, const QString& text);

    const EventType<>& _launch;
    QString _waitingText;
};

} // namespace zepta
