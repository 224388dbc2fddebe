/// Every service that the app needs of the device it runs on. Include the header of each one you call.
#pragma once

namespace zepta {

class Analytics;
class Application;
class Dialogs;
class FileSystem;
class Http;
class Instagram;
class Links;
class Pinterest;
class Reachability;
class SecureStore;
class SocialSharing;
class System;
class WebViews;

struct Device {
    Application& application;
    System& system;
    FileSystem& files;
    SecureStore& store;
    Http& http;
    Reachability& network;
    Dialogs& dialogs;
    Links& links;
    Analytics& analytics;
    WebViews& webViews;
    SocialSharing& social;
    Pinterest& pinterest;
    Instagram& instagram;
};

} // namespace zepta
