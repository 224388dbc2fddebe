/*
 * Holds the app to its rules during a random run and throws a Fault at the first one broken.
 * Listeners set up by watch() note what was saved and which creation was last chosen for sharing.
 * checkCreations() compares those notes with the disk, the requests sent and the pages open, and
 * may be used while things are still moving. checkAtRest() looks at the stage and is meant for an
 * app that has come to rest, since its rules do not hold in the middle of a change.
 */
#include "scenarios/random/Inspector.h"

#include "display/HintBox.h"
#include "display/LoaderOverlay.h"
#include "display/ProgressBar.h"
#include "display/ToolTip.h"
#include "effects/EffectMenue.h"
#include "effects/ResultContent.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/FileSystem.h"
#include "platform/media/ImageCodec.h"
#include "scenarios/random/FickleSite.h"
#include "share/EmailInputPromptCustom.h"
#include "share/ShareMenue.h"
#include "shell/CameraMenue.h"
#include "shop/ShopContent.h"

namespace zepta {

namespace {

// The fault's text is put together before the call, even if the rule holds, so it must not rely on
// anything that may be missing.
void require(bool holds, const QString& fault)
{
    if (!holds)
        throw Fault(fault);
}

/// Something that lies over a section, and the sections over which it may stay.
struct Cover {
    QString name;
    bool shown;
    // An empty list means that the cover may stay over no section.
    std::vector<Section> belongsTo;
};

// Taken afresh on each call, as it records what is visible at that moment.
std::vector<Cover> coversOf(TestApp& app)
{
    using enum Section;
    FinalZEPTA& main = app.main();
    return {
        {"lock", main.isLocked(), {}},
        {"overlay", main.overlay().visible(), {}},
        {"progress view", main.progress().visible(), {}},
        {"share menu", main.shareMenue().visible(), {result, devicegallery, newsfeed, share, sharepurchase}},
        {"prompt", main.emailInput().visible(), {result, devicegallery}},
        {"camera menu", main.cameraMenue().visible(), {home}},
        {"effect menu", main.effectMenue().visible(), {result}},
        {"tool tip", main.toolTip().isOpen(), {result}},
        {"hint", main.hintBox().isOpen(), {result}},
        {"live page", std::ranges::any_of(app.webViews.alive, &FakeWebView::shown), {newsfeed, webview, checkout}},
    };
}

} // namespace

void Inspector::watch()
{
    MainController& controller = _app.main().controller();
    // The section already on the stage is counted by hand, because the listener below hears only
    // of later ones.
    ++_tally[nameOf(_app.section())];
    controller.on(ApplicationEvent::CREATE_MENUE, [this](Section section) { ++_tally[nameOf(section)]; });
    _app.main().shareMenue().on(ApplicationEvent::ON_MENUE_BUTTON_CLICK, [this] { onShareMenueUsed(); });
    // The section sends one record, and that is "creation saved".
    controller.resultContent->on(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT, [this] { onSaveReported(); });
}

void Inspector::onSaveReported()
{
    const QString path = _app.appVO().currentFile;
    // The bytes are kept as they are at the moment of the report, for later comparison. A missing
    // file becomes an empty array, which is no picture and so fails below.
    _saved[path] = _app.disk.content(path).value_or(QByteArray());
    ++_tally["saves"];
    const DecodedImage decoded = decodeImage(_saved[path]);
    require(decoded && !decoded.damaged, "a save was reported, but there is no whole picture in " + path);
}

void Inspector::onShareMenueUsed()
{
    // The newsfeed's creation has a fixed nid, others go by their file's name. In sharepurchase
    // the earlier choice stands.
    if (_app.section() == Section::newsfeed)
        _chosen = NEWSFEED_NID;
    else if (_app.section() != Section::sharepurchase)
        _chosen = fileNameOf(_app.appVO().currentFile);
    const QString& linked = _app.appVO().drupalFileNID;
    // No link yet is fine. Otherwise it must be the nid of the chosen creation, which for a
    // submitted one is its file name.
    require(linked.isEmpty() || linked == _chosen, "the wrong link is shared: " + linked + ", not " + _chosen);
}

void Inspector::checkCreations(int deletesApproved)
{
    // A file that is gone has no content and so differs from its record, just like a changed one.
    // Either way the record is dropped and the loss is reported only once.
    const auto lost =
        std::erase_if(_saved, [this](const auto& save) { return _app.disk.content(save.first) != save.second; });
    // Only approvals since the last check count: 3 now and 2 before allow one loss. Unused ones
    // are not saved up, so this has to run often enough to meet each loss together with its
    // approval.
    const int allowed = deletesApproved - std::exchange(_deletesSeen, deletesApproved);
    // Fewer losses than approvals are fine, since a removal can fail or concern a creation that
    // was never recorded.
    require(std::cmp_less_equal(lost, allowed), "a saved creation has gone or changed");
    checkSubmissions();
    checkOrder();
}

void Inspector::checkSubmissions()
{
    // Takes the requests out of the log, so each submission is checked once, against the choice
    // that stands now. It has to run before another creation is chosen.
    for (const HttpRequest& request : std::exchange(_app.http.requests, {})) {
        if (request.url != Config::URL_APPLY_CONTEST)
            continue;
        ++_tally["submissions"];
        const QString file = formField(request.body, "file_name").value();
        const QString upload = formField(request.body, "url").value();
        require(file == _chosen && upload == uploadAddressOf(file),
                QString("the wrong picture was submitted: %1 as %2, not %3").arg(upload, file, _chosen));
    }
}

void Inspector::checkOrder()
{
    for (const FakeWebView* page : _app.webViews.alive) {
        // Pages whose address names no creation are passed over.
        if (const auto ordered = formField(page->url, "file_nid"))
            require(ordered == _chosen, "the wrong picture was ordered: " + *ordered + ", not " + _chosen);
    }
}

void Inspector::checkAtRest()
{
    checkSection();
    checkCovers();
}

void Inspector::checkSection()
{
    MainController& controller = _app.main().controller();
    // Comes first, so that an unfinished change is reported as such and not as a fault in what it
    // left on the stage.
    require(!controller.isChangingSection(), "the section change never ends");

    // The container's other children do not count; only sections derive from AbstractContent.
    const auto isSection = [](const Ref<Node>& node) { return dynamic_cast<AbstractContent*>(node.get()) != nullptr; };
    require(std::ranges::count_if(_app.appVO().applicationContainer->children(), isSection) == 1,
            "not exactly one section is on the stage");
    const AbstractContent& content = controller.currentsectionContent();
    require(content.isShown() && content.alpha() == 1, "the section cannot be seen");

    require(std::ranges::any_of(_app.main().mainMenue().buttons(), &MenueButton::enabled), "the bar is dead");
    // Here and below, the first condition limits a rule to one section; everywhere else it holds
    // by itself.
    require(_app.section() != Section::home || _app.findId("camera") || _app.shows("CLOSE"), "home offers nothing");
    require(_app.section() != Section::result || !controller.resultContent->isBusy(), "the result stays busy");
    require(_app.section() != Section::shop || controller.shopContent->currentItem(), "the shop stays empty");
}

void Inspector::checkCovers()
{
    for (const Cover& cover : coversOf(_app))
        require(!cover.shown || std::ranges::count(cover.belongsTo, _app.section()) > 0,
                "the " + cover.name + " stays");

    FinalZEPTA& main = _app.main();
    const bool shareMenue = main.shareMenue().visible();
    // Visible and open must agree; a difference means that a slide stopped halfway.
    require(shareMenue == main.shareMenue().isOpen(), "the share menu is neither open nor closed");
    for (const FakeWebView* page : _app.webViews.alive) {
        require(!shareMenue || !page->shown, "a page hides the share menu");
        // In the newsfeed a hidden page is accepted under the share menu or before its first
        // snapshot. After a snapshot, with the menu gone, the live page must be back.
        require(_app.section() != Section::newsfeed || shareMenue || page->shown || page->snapshotsTaken == 0,
                "the newsfeed stays frozen");
    }
    require(!shareMenue || !main.effectMenue().isOpen(), "two menus are open");
}

QString Inspector::describe()
{
    // Gives the section and its bar first, then a change in progress and each cover that is shown,
    // permitted or not.
    QStringList parts{nameOf(_app.section()) + ": " + _app.bar()};
    if (_app.main().controller().isChangingSection())
        parts << "changing";
    for (const Cover& cover : coversOf(_app)) {
        if (cover.shown)
            parts << cover.name;
    }
    return parts.join(", ");
}

} // namespace zepta
