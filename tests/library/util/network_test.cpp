/*
 * Checks downloads, their caches and resource files against a local server that plays back
 * prepared replies. A test queues replies for a path, starts a request and steps the scene until
 * it ends, then looks at the result, the number of requests the server saw and the errors logged.
 * That number shows whether a cache was used, and a picture's width shows which reply it came
 * from. Errors a test expects are taken out of the log and compared.
 */
#include <unistd.h>

#include "engine/data/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/texture.h"
#include "library/util/general/encodings.h"
#include "library/util/network/async_image.h"
#include "library/util/network/cached_json.h"
#include "library/util/network/picture_files.h"
#include "library/util/network/universal_server_adverts.h"
#include "library/util/network/web_request_helpers.h"
#include "library/util/resources/resources_listing_manager.h"
#include "library/util/resources/utils.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scene_test.h"

namespace library {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Reply = tests::LoopbackServer::Reply;
using State = ServerRequestState;

struct Offer {
  DECLARE_TYPE(Offer);
  std::string name, url, base64;
};
DEFINE_TYPE(Offer) {
  FIELD(name);
  FIELD(url);
  FIELD(base64);
}

// Smallest working advert source. DownloadMainJson fetches the document, RequestPngs then gets its
// picture by address or from the inline Base64, and DownloadedSuccessfull counts the documents
// that arrived with their pictures.
class Offers : public UniversalServerAdverts<Offer> {
 public:
  DECLARE_TYPE(Offers, ServerAdvertsBase);
  Offers() : UniversalServerAdverts("Offer") {}

  void DownloadMainJson(const std::string& version) override {
    Request(m_JsonRequest = std::make_shared<JsonRequest<Offer>>(endpoint, "{}", version));
  }
  void RequestPngs(const Offer& offer) override {
    m_PngRequests.emplace();
    // An inline picture is written at once and adds no request to wait for.
    if (offer.url.empty()) return SaveFileFrom64(GetPersistentPath(), offer.base64, offer.name + ".png");
    AddPngRequest(offer.url, offer.name);
  }
  void DownloadedSuccessfull() override { ++successes; }
  SpritePtr Picture(const std::string& name) const {
    return LoadPersistentImage(GetPersistentPath() + name + ".png");
  }
  // Holds after a failed download as well as a good one; Download relies on that to return in both
  // cases.
  bool IsIdle() const { return !m_JsonRequest; }

  std::string endpoint;
  int successes = 0;
};
DEFINE_TYPE(Offers) {}

// The width is the picture's mark: tests give each reply another width and read it back from the
// sprite.
std::string Png(int width) {
  return Bitmap({width, 2}, {255, 0, 0, 255}).EncodePng();
}

class Network : public tests::SceneTest {
 protected:
  Network() { offers->endpoint = server.Url("/offer"); }

  // ASSERT_TRUE needs a void function and leaves just this one, so a caller goes on after a failed
  // wait.
  static void RunUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(tests::StepUntil([] { Step(); }, done));
  }
  /// Also lets the cache write that follows happen.
  template <class T>
  static T Await(Task<T> task) {
    // An exception of the task comes out of Await, which the cancellation test relies on.
    RunUntil([&] { return task.IsDone(); });
    Step(2);
    return task.Result();
  }
  State Send(std::shared_ptr<ServerRequest> request) {
    offers->Request(request);
    // A request that is still retrying stays Initial, so this waits for the final outcome rather
    // than the first failure.
    RunUntil([&] { return request->State != State::Initial; });
    return request->State;
  }
  // Give each call a version of its own: a document already stored under that version would be
  // served without asking the server.
  void Download(const Offer& offer, const std::string& version) {
    server.Answer("/offer", ToJson(offer));
    offers->DownloadMainJson(version);
    RunUntil([&] { return offers->IsIdle(); });
  }
  auto OfferRequest(const std::string& version) {
    // The é and the & must be escaped in a form body; the first test checks that they arrive
    // whole.
    return std::make_shared<JsonRequest<Offer>>(server.Url("/offer"), R"({"a": "é&"})", version);
  }

  tests::LoopbackServer server;
  Handle<Offers> offers = Make("Offers: {}")->GetComponent<Offers>();
};

TEST_F(Network, ADocumentIsRetriedThroughFailuresAndThenServedFromTheCache) {
  // Four replies fail in different ways: a server error, an empty body, text that is not JSON, and
  // null. The fifth passes although Offer has no field "more".
  server.Answer("/offer", {Reply{"{}", 500}, {""}, {"<html>"}, {"null"}, {R"({"name": "Bär", "more": 1})"}});
  const auto request = OfferRequest("1");
  EXPECT_EQ(Send(request), State::Completed);
  EXPECT_EQ(request->GetObject().name, "Bär");
  // Four failures within at least 12 seconds of scene time make an average wait of 3 seconds or
  // more before each retry.
  EXPECT_GE(Time::Now(), 12);
  EXPECT_EQ(server.Requests().at(0).form.at("text"), R"({"a": "é&"})");

  const auto again = OfferRequest("1");
  offers->Request(again);
  // No step is run in between: a cached document completes the request inside Request itself.
  EXPECT_EQ(again->State, State::Completed);
  EXPECT_EQ(again->GetObject().name, "Bär");
  EXPECT_THAT(server.Requests(), SizeIs(5));
}

TEST_F(Network, ASpoiltCacheEntryIsDroppedAndFetchedAgain) {
  Preferences::SetString("Json_Offer_1", "{spoilt");
  server.Answer("/offer", R"({"name": "new"})");
  const auto request = OfferRequest("1");
  offers->Request(request);
  // The spoilt entry is gone before any reply could be handled, so it cannot be served again if
  // the download fails.
  EXPECT_FALSE(Preferences::HasKey("Json_Offer_1"));
  EXPECT_EQ(Send(request), State::Completed);
  EXPECT_EQ(Preferences::GetString("Json_Offer_1"), request->GetJson());
}

TEST_F(Network, APictureGetsFiveAttemptsAndOnlyFromTheWeb) {
  const std::string file = Files::PersistentFolder() / "private.png";
  Files::Write(file, Png(1));
  server.Answer("/garbage", "no picture");
  // The redirect leads to a real picture on disk. Were it followed, the request would complete
  // instead of ending in an error.
  server.Answer("/redirect", {Reply{"", 302, {{"Location", "file://" + file}}}});
  for (const std::string& url : {server.Url("/garbage"), server.Url("/redirect"), "file://" + file}) {
    const auto request = std::make_shared<PngRequest>(url, "p");
    request->RetryWait = 0;
    EXPECT_EQ(Send(request), State::Error) << url;
  }
  // Five attempts each for the first two addresses; the file address never reaches the server.
  EXPECT_THAT(server.Requests(), SizeIs(10));
}

TEST_F(Network, APictureIsMadeATextureOnlyWhenAskedForAndForgottenOnReset) {
  server.Answer("/picture", Png(3));
  const auto request = std::make_shared<PngRequest>(server.Url("/picture"), "p");
  EXPECT_EQ(request->GetTexture(), nullptr);
  ASSERT_EQ(Send(request), State::Completed);
  const SpritePtr texture = request->GetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->texture->Size(), Vec2i(3, 2));
  // The second call returns the same sprite and does not build another.
  EXPECT_EQ(request->GetTexture(), texture);
  request->Reset();
  EXPECT_EQ(request->GetTexture(), nullptr);
}

// A picture that waits to be shown holds only its packed pixels, and shows them whole once drawn.
TEST(PictureFiles, APackedPictureIsUnpackedAtItsSizeWhenFirstNeeded) {
  Bitmap picture({5, 3});
  // All fifteen pixels differ, with the first channel rising from 0 to 140 and the second falling
  // from 255 to 241. Together with the uneven size of 5 by 3, this makes swapped sides or shifted
  // rows show.
  for (int i = 0; i < 15; ++i) picture.Data()[i] = {uint8_t(i * 10), uint8_t(255 - i), 7, 255};
  const SpritePtr sprite = ToTexture(PackedPixels(picture));
  EXPECT_EQ(sprite->texture->Size(), Vec2i(5, 3));
  EXPECT_EQ(sprite->size, Vec2(5, 3));
  const Bitmap shown = sprite->texture->Read();
  ASSERT_EQ(shown.Size(), picture.Size());
  EXPECT_TRUE(std::equal(shown.Data(), shown.Data() + 15, picture.Data()));
}

TEST_F(Network, ADocumentIsStoredOnlyWithItsPictures) {
  // The first try at the picture fails, so the document has to wait for the retry.
  server.Answer("/p", {Reply{"", 503}, {Png(3)}});
  Download({"a b", server.Url("/p")}, "1");
  EXPECT_EQ(offers->Picture("a b")->size.x, 3);
  Download({"inline", "", Base64::Encode(Png(4))}, "2");
  EXPECT_EQ(offers->Picture("inline")->size.x, 4);
  EXPECT_FALSE(offers->Picture("missing"));

  const std::pair<Offer, const char*> failures[] = {
      {{"c", server.Url("/missing")}, "Textures download has errors"},
      {{"../c", server.Url("/p")}, "Refusing"},
      {{"c", "", "not Base64!"}, "Base64"}};
  for (const auto& [offer, error] : failures) {
    // The expected error doubles as the version, which need only differ from the earlier ones.
    Download(offer, error);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
  }
  // The path would lead back to inline.png, which exists, but a name with ".." is refused before
  // that matters.
  EXPECT_FALSE(offers->Picture("x/../inline"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Refusing")));
  EXPECT_EQ(offers->successes, 2);
  // The three failures left the last complete document in place.
  EXPECT_THAT(Preferences::GetString("Offer"), HasSubstr("inline"));
}

TEST_F(Network, ANewDownloadDoesNotWaitForOrCountTheStalledPicturesOfTheOld) {
  server.Answer("/stalled", {Reply{.body = Png(1), .delay = 60}});
  server.Answer("/p", Png(5));
  server.Answer("/offer", ToJson(Offer{"old", server.Url("/stalled")}));
  offers->DownloadMainJson("1");
  // The two requests are the old document and its stalled picture, so the new download starts
  // while the old one is still waiting.
  RunUntil([&] { return server.Requests().size() == 2; });
  Download({"new", server.Url("/p")}, "2");
  EXPECT_EQ(offers->successes, 1);
  EXPECT_TRUE(offers->Picture("new"));
}

TEST_F(Network, GetRetriesAtOnceAndCanBeCancelled) {
  server.Answer("/text", {Reply{"", 500}, {"", 500}, {"", 500}, {"hello"}, {.body = "late", .delay = 60}});
  // With 0 retries the first 500 is final. The next call allows 2 and uses up two more failures
  // before "hello", which makes the three errors logged.
  EXPECT_FALSE(Await(WebRequestHelpers::Get(server.Url("/text"), 0)));
  EXPECT_EQ(Await(WebRequestHelpers::Get(server.Url("/text"), 2)).unsafeGet(), "hello");
  EXPECT_THAT(log.TakeErrors(), testing::AllOf(SizeIs(3), testing::Each(HasSubstr("Could not download"))));

  const CancellationSource source;
  const auto stalled = WebRequestHelpers::Get(server.Url("/text"), 5, source.Token());
  // Lets the request get under way, so that a running one is cancelled.
  Step(5);
  source.Cancel();
  EXPECT_THROW(Await(stalled), Cancelled);
}

TEST_F(Network, CachedJsonKeepsTheLastGoodDocument) {
  Settings::Override("cached_texts: {credential: 'user:pass'}");
  server.Answer("/doc", {Reply{R"({"name": "good"})"}, {"null"}, {"{"}, {"{}", 404}});
  const CachedJson<Offer> cached("offer");
  EXPECT_FALSE(Await(cached.TryLoadCurrentLocal()));
  EXPECT_EQ(Await(cached.LoadAndCache(server.Url("/doc")))->name, "good");
  // The configured credential goes out Base64-encoded as HTTP Basic authentication.
  EXPECT_EQ(server.Requests().at(0).headers.at("Authorization"), "Basic dXNlcjpwYXNz");
  // These match the replies in order: null, broken JSON and 404.
  for (const char* error : {"Could not parse json of file offer.", "parse error", "Could not download"}) {
    EXPECT_FALSE(Await(cached.LoadAndCache(server.Url("/doc"))));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
  }
  // None of the three failures has replaced the stored document.
  EXPECT_EQ(Await(cached.TryLoadCurrentLocal())->name, "good");
}

TEST_F(Network, CachedTextureFetchesEachVersionOnce) {
  server.Answer("/p", {Reply{Png(3)}, {"garbage"}, {Png(4)}});
  // The program's own picture counts as version 1 of "p", so asking for that version needs no
  // download.
  const LocalContent own{"p", 1, "white"};
  const auto load = [&](uint32_t version, const std::string& id = "p") {
    return Await(CachedTexture::GetOrCreate(id).LoadAndCache({id, server.Url("/p"), version}, Some(own)))
        .unsafeGet();
  };
  EXPECT_EQ(load(1), Sprite::Load("white"));
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(load(2)->size.x, 3);
  // The garbage uses up the second reply. Version 2 must survive it, as the next two checks show.
  EXPECT_FALSE(load(3));
  // Comes from the cache: a new request would have received the picture of width 4.
  EXPECT_EQ(load(2)->size.x, 3);
  EXPECT_EQ(Await(CachedTexture::GetOrCreate("p").TryLoadCurrentLocal(own)).unsafeGet()->size.x, 3);
  Files::Write(Files::PersistentFolder() / "CachedTextures/p.png", "spoilt");
  // A stored file that cannot be read is fetched again, although its version matches.
  EXPECT_EQ(load(2)->size.x, 4);
  EXPECT_FALSE(load(1, "../p"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Could not download"), HasSubstr("Cant load image"),
                                            HasSubstr("Refusing")));
}

TEST_F(Network, AFailedCacheWriteKeepsTheGoodCopyAndItsVersion) {
  server.Answer("/p", {Reply{Png(3)}, {Png(4)}});
  server.Answer("/doc", {Reply{R"({"name": "good"})"}, {R"({"name": "new"})"}});
  const auto width_of_version = [&](uint32_t version) {
    return Await(CachedTexture::GetOrCreate("p").LoadAndCache({"p", server.Url("/p"), version}, None))
        .unsafeGet()
        ->size.x;
  };
  const CachedJson<Offer> text("offer");
  EXPECT_EQ(width_of_version(1), 3);
  EXPECT_EQ(Await(text.LoadAndCache(server.Url("/doc")))->name, "good");

  // A folder where a file's draft would be written makes the next write of that file fail.
  for (const char* file : {"CachedTextures/p.png", "CachedTexts/offer.json"}) {
    std::filesystem::create_directories(
        fmt::format("{}.{}.draft", (Files::PersistentFolder() / file).string(), getpid()));
  }
  // The picture and the text are still handed to the caller when storing them fails.
  EXPECT_EQ(width_of_version(2), 4);
  EXPECT_EQ(Await(text.LoadAndCache(server.Url("/doc")))->name, "new");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot open"), HasSubstr("Cannot open")));

  // Had the failed write recorded version 2, this would download again and the count of four
  // requests below would be wrong.
  EXPECT_EQ(width_of_version(1), 3);
  EXPECT_EQ(Await(text.TryLoadCurrentLocal())->name, "good");
  EXPECT_THAT(server.Requests(), SizeIs(4));
}

TEST_F(Network, APictureThatTheCacheCouldNotReadBackIsNotUnpacked) {
  // An evenly filled picture packs into a small file but unpacks to 2049 * 2048 = 4,196,352
  // pixels, about 16 MB at four bytes each.
  server.Answer("/huge", Bitmap({2049, 2048}).EncodePng());
  EXPECT_FALSE(
      Await(CachedTexture::GetOrCreate("huge").LoadAndCache({"huge", server.Url("/huge"), 1}, None)));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too large")));
}

TEST_F(Network, ASupersededLoadShowsAndStoresNothing) {
  server.Answer("/slow", {Reply{.body = Png(3), .delay = 0.1f}});
  server.Answer("/fast", Png(4));
  const auto object =
      Make("{AsyncImage: {_image: A, _loadingImage: B}, children: {A: {Image: {}}, B: {Image: {}}}}");
  const AsyncImage::Init init(*object->GetComponent<AsyncImage>());
  // Two further requests to the slow address, one after the other, take long enough for the reply
  // to the earlier load to have come in.
  const auto outlast_slow = [&] {
    Await(WebRequestHelpers::Get(server.Url("/slow"), 0)),
        Await(WebRequestHelpers::Get(server.Url("/slow"), 0));
  };
  init.LoadRemoteImage({"slow", server.Url("/slow"), 1}, None);
  init.LoadRemoteImage({"fast", server.Url("/fast"), 1}, None);
  // The picture is hidden as soon as a load starts.
  EXPECT_FALSE(object->Find("A")->IsActiveSelf());
  RunUntil([&] { return init.currentSprite().value().isSome(); });
  outlast_slow();
  // The late picture of width 3 has not replaced the newer one of width 4.
  EXPECT_EQ(object->GetComponentInChildren<Image>()->GetSprite()->size.x, 4);
  EXPECT_FALSE(object->Find("B")->IsActiveSelf());

  init.LoadRemoteImage({"slow", server.Url("/slow"), 1}, None);
  // Destroying the object while its load runs must also keep the reply out of the cache; the check
  // below covers both slow loads.
  DestroyImmediate(object);
  outlast_slow();
  EXPECT_FALSE(Files::Exists(Files::PersistentFolder() / "CachedTextures/slow.png"));
}

// Lists the folder "art" in "list.json". The using declaration makes the inherited functions
// public so that the test can call them.
class Listing : public ResourcesListingManagerBase<Listing> {
 public:
  DECLARE_TYPE(Listing, InstanceBehaviour);
  Listing() : ResourcesListingManagerBase("art", "list.json") {}
  using ResourcesListing::BuildList, ResourcesListing::GetPath, ResourcesListing::Load,
      ResourcesListing::Save;
};
DEFINE_TYPE(Listing) {}

class ResourceFiles : public tests::SceneTest {
 protected:
  // The folder's files become resources, so what a test writes there can be loaded by name.
  ResourceFiles() { Resources::Mount(content.Path()); }
  TemporaryFolder content;
};

TEST_F(ResourceFiles, AnyMisfitIsALeft) {
  for (const auto& [text, fits] :
       {std::pair{R"({"name": "a"})", true}, {R"({"nme": "a"})", false}, {"null", false}, {"{", false}}) {
    // The same file is rewritten for each case, so a result kept from an earlier pass would fail
    // the test.
    Files::Write(content.Path() / "offer.json", text);
    EXPECT_EQ(Utils::LoadAndParseResource<Offer>("offer").isRight(), fits) << text;
  }
  EXPECT_TRUE(Utils::LoadAndParseResource<Offer>("missing").isLeft());
  EXPECT_EQ(Utils::HashCodeCombineIgnoreOrder(1, 2.f, 'c'), Utils::HashCodeCombineIgnoreOrder('c', 1, 2.f));
  // Both pairs add up to 5, so a plain sum would not tell them apart.
  EXPECT_NE(Utils::HashCodeCombineIgnoreOrder(1, 4), Utils::HashCodeCombineIgnoreOrder(2, 3));
}

TEST_F(ResourceFiles, AListingSurvivesBeingSavedAsAscii) {
  const auto art = content.Path() / "art";
  // The listing leaves out its own file, and "skip" because "*.*" asks for a dot in the name.
  for (const char* file : {"list.json", "z.png", "skip", "süd/deep/b.png"}) Files::Write(art / file, "{}");
  Settings::Override("authoring: {content_folder: " + content.Path().string() + "}");
  Make("Listing: {}");
  Listing::Instance()->BuildList(art, "*.*");
  Listing::Instance()->Save();
  EXPECT_EQ(Files::Read(art / "list.json"),
            R"({"Values":[{"Name":"z.png","Path":""},{"Name":"b.png","Path":"s\u00fcd/deep"}]})");
  Make("Listing: {}");
  // BuildList is not called for the second Listing. The path comes back with its ü, which was
  // saved as an escape.
  EXPECT_EQ(Listing::Instance()->GetPath("b.png"), "süd/deep");
}

}  // namespace
}  // namespace library
