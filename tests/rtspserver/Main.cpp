// rtsp_test_server PORT FOLDER [USER PASSWORD]: plays every clip in the folder in a loop, as a camera on loopback.
//
// A clip file begins with a line "<codec> <width> <height> <frame rate> <has sound>". Each encoded picture follows as
// a line with its length, and its bytes. Every client gets a stream of its own that begins with the first picture.

#include <gst/app/gstappsrc.h>
#include <gst/rtsp-server/rtsp-server.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kConnectionBacklog = 256;
constexpr int kClientThreads = 4;
// Ties the login to the clips: the token in requireLogin carries this role, and mount grants the
// same role access to each factory.
constexpr char kRole[] = "viewer";

// The buffers that are sent point straight into these pictures, so a clip has to stay in place and
// unchanged while the server runs.
struct Clip {
    std::string codec;
    int width = 0;
    int height = 0;
    int frameRate = 0;
    bool hasSound = false;
    std::vector<std::string> pictures;
};

// One for each stream, so clients do not move each other's place. The position counts on past the
// end of the clip, which keeps the time stamps rising while the pictures repeat.
struct Playhead {
    Clip& clip;
    guint64 position = 0;
};

Clip readClip(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    Clip clip;
    file >> clip.codec >> clip.width >> clip.height >> clip.frameRate >> clip.hasSound;
    // Reading the length skips the line break before it, and ignore() drops exactly the one after
    // it. Skipping white space there instead would eat picture bytes that happen to look like it.
    // The loop ends when no further length can be read.
    for (std::streamsize size = 0; file >> size && file.ignore();)
        file.read(clip.pictures.emplace_back(size, '\0').data(), size);
    return clip;
}

std::string pipelineFor(const Clip& clip)
{
    const std::map<std::string, std::pair<std::string, std::string>> kCapsAndPayloader = {
        {"h264", {"video/x-h264,stream-format=byte-stream,alignment=au", "rtph264pay pt=96"}},
        {"h265", {"video/x-h265,stream-format=byte-stream,alignment=au", "rtph265pay pt=96"}},
        {"mjpeg", {"image/jpeg", "rtpjpegpay"}},
    };
    // A codec outside the table makes at() throw.
    const auto& [caps, payloader] = kCapsAndPayloader.at(clip.codec);
    const std::string size = ",width=" + std::to_string(clip.width) + ",height=" + std::to_string(clip.height);
    // 320 samples at 8000 a second make 40 ms of sound in each buffer.
    const std::string sound = " audiotestsrc samplesperbuffer=320 ! audio/x-raw,rate=8000,channels=1 ! mulawenc"
                              " ! rtppcmupay name=pay1";
    // The names matter: the RTSP server finds its streams as pay0 and pay1, and connectClip finds
    // the source as "clip".
    return "( appsrc name=clip format=time caps=\"" + caps + size + "\" ! " + payloader + " name=pay0"
           + (clip.hasSound ? sound : "") + " )";
}

// Runs whenever the source wants data and pushes one picture. With 100 pictures, position 100
// sends the first one again, stamped as the 101st.
void pushPicture(GstAppSrc* source, guint /*length*/, gpointer userData)
{
    auto& [clip, position] = *static_cast<Playhead*>(userData);
    std::string& picture = clip.pictures[position % clip.pictures.size()];
    // Wraps the picture without copying it. There is no function to free it, as the clip keeps the
    // memory.
    GstBuffer* buffer = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, picture.data(), picture.size(), 0,
                                                    picture.size(), nullptr, nullptr);
    // Worked out from the count, not by adding up durations, so rounding does not build up: at 30
    // pictures a second a duration is cut to 33,333,333 ns, yet picture 30 falls on exactly one
    // second.
    GST_BUFFER_PTS(buffer) = position++ * GST_SECOND / clip.frameRate;
    GST_BUFFER_DURATION(buffer) = GST_SECOND / clip.frameRate;
    // Takes over the buffer, so it is not released here.
    gst_app_src_push_buffer(source, buffer);
}

void connectClip(GstRTSPMediaFactory* /*factory*/, GstRTSPMedia* media, gpointer clip)
{
    g_autoptr(GstElement) pipeline = gst_rtsp_media_get_element(media);
    g_autoptr(GstElement) source = gst_bin_get_by_name(GST_BIN(pipeline), "clip");
    GstAppSrcCallbacks callbacks{};
    callbacks.need_data = pushPicture;
    // The callbacks are copied, so a local will do. The source owns the playhead and deletes it
    // through the last argument.
    gst_app_src_set_callbacks(GST_APP_SRC(source), &callbacks, new Playhead{*static_cast<Clip*>(clip)},
                              [](gpointer playhead) { delete static_cast<Playhead*>(playhead); });
}

void mount(GstRTSPServer* server, const std::string& name, Clip& clip)
{
    GstRTSPMediaFactory* factory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(factory, pipelineFor(clip).c_str());
    gst_rtsp_media_factory_add_role(factory, kRole, GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN, TRUE,
                                    GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE, nullptr);
    g_signal_connect(factory, "media-configure", G_CALLBACK(connectClip), &clip);

    g_autoptr(GstRTSPMountPoints) mounts = gst_rtsp_server_get_mount_points(server);
    // Takes over the factory, while the mount points are a reference of our own that g_autoptr
    // gives back.
    gst_rtsp_mount_points_add_factory(mounts, ('/' + name).c_str(), factory);
}

void requireLogin(GstRTSPServer* server, const char* user, const char* password)
{
    g_autoptr(GstRTSPAuth) auth = gst_rtsp_auth_new();
    g_autoptr(GstRTSPToken) token =
        gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING, kRole, nullptr);
    gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_DIGEST);
    gst_rtsp_auth_add_digest(auth, user, password, token);
    gst_rtsp_server_set_auth(server, auth);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s PORT FOLDER [USER PASSWORD]\n", argv[0]);
        return 2;
    }
    gst_init(nullptr, nullptr);

    GstRTSPServer* server = gst_rtsp_server_new();
    gst_rtsp_server_set_address(server, "127.0.0.1");
    gst_rtsp_server_set_service(server, argv[1]);
    gst_rtsp_server_set_backlog(server, kConnectionBacklog);
    gst_rtsp_thread_pool_set_max_threads(gst_rtsp_server_get_thread_pool(server), kClientThreads);
    if (argc == 5)
        requireLogin(server, argv[3], argv[4]);

    // A list, because mount keeps the address of each clip and a vector would move its elements as
    // it grows.
    std::list<Clip> clips;
    // The file name with its extension becomes the path, so a file "door.clip" plays at
    // /door.clip.
    for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
        mount(server, entry.path().filename(), clips.emplace_back(readClip(entry.path())));

    if (gst_rtsp_server_attach(server, nullptr) == 0) {
        std::fprintf(stderr, "cannot listen on port %s\n", argv[1]);
        return 1;
    }
    std::puts("ready");
    // Output to a pipe is buffered, so without this a parent waiting for the line would not see
    // it.
    std::fflush(stdout);
    g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
