/// Every service that the app needs of the device it runs on. Include the header of each one you call.
#pragma once

namespace zepta {

class Analytics;
class Application;
class Dialogs;
class FileSystem;
class Http;
class Links;
class Reachability;
class SecureStore;
class System;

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
};

} // namespace zepta
