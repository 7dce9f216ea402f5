/*
 * Runs HTTP GET requests on one worker thread through a libcurl multi handle. Start puts a request
 * in the worker's queue under a mutex and wakes the thread, which configures a curl handle for
 * each request, drives them together and passes each outcome to the owner's Finish. The running
 * map belongs to the worker thread until it is joined.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orv {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl keeps raw pointers to this object and its error buffer, so it must stay at one address
// while its handle lives; moving the unique_ptr that owns it does not move it.
struct Transfer {
  HttpRequest request;
  HttpClient::Done done;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  // With maxBytes 1000, a body of 900 and a chunk of 200, the chunk is refused, so body never
  // grows past the limit.
  if (transfer.body.size() + length > transfer.request.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer.body.append(data, length);
  return length;
}

}  // namespace

struct CurlHttpClient::Worker {
  explicit Worker(CurlHttpClient& client) : owner(client), multi(curl_multi_init()) {
    thread = std::thread([this] { Run(); });
  }

  // The join comes before running is touched, as the worker uses it without a lock. Handles must
  // leave the multi handle before clear destroys them, and the multi handle goes last. Unfinished
  // transfers are dropped without a call to Finish.
  ~Worker() {
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
    running.clear();
    curl_multi_cleanup(multi);
  }

  void Queue(HttpRequest request, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    {
      const std::lock_guard lock(mutex);
      queued.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi);
  }

  void Run() {
    while (!stopping) {
      AddQueued();
      int active = 0;
      curl_multi_perform(multi, &active);
      CollectFinished();
      // Sleeps until there is socket activity or a wake-up, at most 500 ms. A wake-up sent before
      // this call makes it return at once, so a request queued after AddQueued does not wait.
      curl_multi_poll(multi, nullptr, 0, 500, nullptr);
    }
  }

  void AddQueued() {
    std::vector<std::unique_ptr<Transfer>> batch;
    {
      const std::lock_guard lock(mutex);
      // Swapping keeps the lock short: Queue can add more while this batch is set up.
      batch.swap(queued);
    }
    for (auto& transfer : batch) {
      CURL* easy = Configure(*transfer);
      if (!easy || curl_multi_add_handle(multi, easy) != CURLM_OK) {
        owner.Finish(std::move(transfer->done), HttpReply::Failure("the request could not be set up"));
        continue;
      }
      running.emplace(easy, std::move(transfer));
    }
  }

  static CURL* Configure(Transfer& transfer) {
    CURL* easy = curl_easy_init();
    transfer.easy = easy;
    if (!easy) return nullptr;
    // Curl reads a timeout of 0 as no limit, so at least 1 ms is set; 2.5 seconds become 2500.
    const auto timeout = static_cast<long>(std::max(1.0, transfer.request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Can refuse a body early when the server announces its size; Receive counts the bytes that
    // really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Orvello");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return easy;
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Removing the handle invalidates message, so its handle and result are copied out first.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi, easy);
      const auto found = running.find(easy);
      if (found == running.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      running.erase(found);
      owner.Finish(std::move(transfer->done), ReplyOf(*transfer, result));
    }
  }

  static HttpReply ReplyOf(Transfer& transfer, CURLcode result) {
    HttpReply reply;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    // Tested first because a refusal by Receive ends as a plain write error, which would hide the
    // real reason.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      reply.error = "the answer is larger than " + std::to_string(transfer.request.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
      reply.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    } else if (reply.status < 200 || reply.status > 299) {
      reply.error = "HTTP status " + std::to_string(reply.status);
    } else {
      reply.ok = true;
      reply.body = std::move(transfer.body);
    }
    if (!reply.ok) reply.error = "GET " + transfer.request.url + ": " + reply.error;
    return reply;
  }

  CurlHttpClient& owner;
  CURLM* multi;
  std::atomic<bool> stopping{false};
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> queued;
  std::map<CURL*, std::unique_ptr<Transfer>> running;  // worker thread only
  std::thread thread;
};

CurlHttpClient::CurlHttpClient() {
  InitCurlOnce();
  worker_ = std::make_unique<Worker>(*this);
}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(HttpRequest request, Done done) {
  worker_->Queue(std::move(request), std::move(done));
}

}  // namespace orv
