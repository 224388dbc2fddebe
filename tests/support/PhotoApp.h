/// The whole app, with the steps of the photo road as the user takes them.
#pragma once

#include "effects/EffectButton.h"
#include "effects/EffectMenue.h"
#include "support/Photos.h"
#include "support/TestApp.h"

namespace zepta {

class PhotoApp : public TestApp {
public:
    using TestApp::TestApp;

    static inline const QString FOLDER = "/documents/DCIM/Zepta/";

    /// From any section, through home and the gallery browser, to wherever that file leads.
    void importPhoto(const QByteArray& file = markedJpeg())
    {
        goTo(Section::home);
        tapId("gallery");
        settle();
        cameraRoll.select({.file = disk.put("/pictures/photo.jpg", file)});
        settle();
    }

    /// By the effect menu, leafing to the shape's page.
    void chooseShape(const QString& name)
    {
        const auto& buttons = main().effectMenue().buttons();
        const EffectButton& button =
            **std::ranges::find(buttons, name, [](const auto& each) { return each->effectArray().name; });
        tapBar(BarButton::effect);
        settle();
        for (int turns = 0; !button.isShown() && turns < appVO().totalEffectsSets; ++turns) {
            swipeMenu(SwipeDirection::left);
            settle();
        }
        tap(button);
        settle();
    }

    void swipeMenu(SwipeDirection direction)
    {
        const double firstLine = stageBounds(*main().effectMenue().buttons().front()).center().y();
        stage().swipe({appVO().stageWidth / 2, firstLine}, direction);
    }

    void save()
    {
        tapBar(BarButton::save);
        settle();
    }

    QString shape() { return appVO().currentEffectName; }
    /// The paths of the files in the app's folder.
    QStringList creations() const { return disk.paths(FOLDER); }
};

} // namespace zepta
