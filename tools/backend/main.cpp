// orvello_backend: serves the promotion list and its pictures from a folder of game files, so that the
// game's cross-promotion works on one machine: orvello --backend http://127.0.0.1:8085/dmob/
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "PromotionCatalog.h"
#include "PromotionServer.h"

namespace {

// A signal handler receives only the signal number, so it finds the server through this pointer.
httplib::Server* running = nullptr;

void Stop(int) {
  if (running) running->stop();
}

}  // namespace

// Loads the catalog, mounts the routes, binds the port and serves until a signal; returns 1 if the
// port cannot be taken.
int main(int argc, char** argv) {
  CLI::App app{"Orvello's local promotion server: AppInfo, PromoteList and the pictures of a folder."};
  std::string root = "content/promotion";
  std::string host = "127.0.0.1";
  int port = 8085;
  app.add_option("--root", root, "folder of the game files (<game>.json) and their pictures")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  app.add_option("--host", host, "address to listen on")->capture_default_str();
  app.add_option("--port", port, "port to listen on")->check(CLI::Range(1, 65535))->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  auto catalog = orv::backend_tool::PromotionCatalog::LoadFolder(root);
  // Counted now, because the catalog is moved into the promotion server on the next line.
  const std::size_t games = catalog.games().size();
  orv::backend_tool::PromotionServer promotion(std::move(catalog));
  // Declared after the promotion object, so it is destroyed first and its routes never outlast the
  // object they point to.
  httplib::Server server;
  promotion.Mount(server);
  // Set before the handlers are installed, so an early signal already finds the server.
  running = &server;
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  // Binding apart from listening lets the line below be printed only once the port is held.
  if (!server.bind_to_port(host, port)) {
    std::fprintf(stderr, "orvello_backend: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  std::printf("orvello_backend: %zu games of %s on http://%s:%d/dmob/ (Ctrl+C stops)\n", games,
              std::filesystem::absolute(root).string().c_str(), host.c_str(), port);
  std::fflush(stdout);
  // Blocks until Stop ends it.
  server.listen_after_bind();
  return 0;
}
