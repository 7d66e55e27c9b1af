#include "social/requests.h"

#include "base/error.h"
#include "core/installation.h"
#include "social/error_texts.h"
#include "social/log.h"
#include "social/session.h"

namespace qm::social {
namespace {

constexpr std::uint64_t largest_upload = 300 * 1024 * 1024;
constexpr auto upload_time_limit = 30min;

}  // namespace

std::string social_address(std::string_view path) {
    return api_address("/social") + std::string{path};
}

Json read_social_reply(const HttpReply& reply) {
    Json body = try_parse_json(reply.body).value_or(Json());
    if (reply.ok()) return body;
    throw ErrorChain{social_error_text(as_text(json_at(body, "error")).value_or("error"))};
}

Json social_request(std::string method, std::string_view path, const std::optional<Json>& body) {
    const auto session = social_session();
    HttpRequest request{std::move(method), social_address(path)};
    request.bearer(session.token);
    if (body) request.json(*body);
    const auto reply = http_client().send(request);
    if (reply.status == 401) expire_session(session.token);
    return read_social_reply(reply);
}

Json upload_social_file(const fs::path& file) {
    const auto session = social_session();
    const auto name = file_name_of(file);
    const auto size = fs::file_size(file);
    if (size > largest_upload) throw ErrorChain{social_error_text("file is over 300 MB")};
    logger.info("social: uploading {} ({} B)", name, size);
    auto request = HttpRequest::post(with_query(social_address("/upload"), {{"name", name}}));
    request.body = file;
    return read_social_reply(http_client().send(request.bearer(session.token).within(upload_time_limit)));
}

}  // namespace qm::social
