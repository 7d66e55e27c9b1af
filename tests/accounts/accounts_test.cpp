#include "accounts/accounts.h"

#include "accounts/game_login.h"
#include "accounts/session.h"
#include "accounts/skin_image.h"
#include "base/encoding.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace accounts;
using Accounts = LauncherTest;

TEST_F(Accounts, OfflineAccountsTakeTurnsBeingActive) {
    EXPECT_EQ(error_of(active_account), "Add an account first (top right)");
    for (const auto* name : {"ab", "seventeen_letters", "Žofie", "a b c"}) {
        EXPECT_THAT(error_of([&] { create_offline_account(name); }), StartsWith("The name must be")) << name;
    }
    const auto notch = create_offline_account(" Notch ");
    EXPECT_EQ(notch.id, "offline-b50ad385829d3141a2167e7d7539ba7f");
    update_account(notch.id, [](Account& account) { account.skin_url = "/u/skins/a.png"; });
    const auto alex = create_offline_account("Alex");
    EXPECT_EQ(create_offline_account("Notch").skin_url, "/u/skins/a.png");
    EXPECT_EQ(list_accounts().size(), 2U);

    EXPECT_EQ(error_of([] { set_active_account("nobody"); }), "That account doesn't exist");
    delete_account(notch.id);
    EXPECT_EQ(active_account().id, alex.id);
}

TEST_F(Accounts, APlainTokenIsProtectedAndAnUndecryptableOneIsKept) {
    const auto file = data_dir() / "accounts.json";
    write_file(file, R"({"active": "a", "accounts": [
        {"id": "a", "kind": "msa", "uuid": "00-11", "accessToken": "plain-token"},
        {"id": "b", "kind": "msa", "username": "Bea", "refreshToken": "protected:v1:AAAA"}]})");
    EXPECT_EQ(account_with_id("b").refresh_token, "");
    // Say with the keyring locked: that player signs in again, and nobody loses an account.
    EXPECT_THAT(error_of([] { fresh_account("b"); }),
                StartsWith("Your sign-in expired — sign in to Bea again"));
    EXPECT_EQ(list_accounts().size(), 2U);

    update_account("b", [](Account& account) { account.skin_variant = "SLIM"; });
    EXPECT_THAT(read_file(file), Not(HasSubstr("plain-token")));
    EXPECT_THAT(read_file(file), HasSubstr("protected:v1:AAAA"));
    EXPECT_EQ(active_account().access_token, "plain-token");
    EXPECT_EQ(active_account().uuid, "0011");
}

TEST_F(Accounts, OnlyAPlainNameInTheSkinsFolderIsALocalSkin) {
    write_files(data_dir(), {{"skins/a.png", ""}, {"skins/.b.png", ""}, {"secret.png", ""}});
    EXPECT_EQ(local_skin_file("/u/skins/a.png"), data_dir() / "skins" / "a.png");
    for (const auto* url : {"/u/skins/", "/u/skins/.b.png", "/u/skins/../secret.png", "/u/skins/none.png",
                            "https://elsewhere.test/u/skins/a.png"}) {
        EXPECT_FALSE(local_skin_file(url)) << url;
    }
}

TEST(GameToken, OnlyReadableClaimsWithoutAProfileLackOne) {
    const auto token = [](std::string_view claims) { return "head." + to_base64_url(claims) + ".signature"; };
    EXPECT_TRUE(lacks_java_profile(token(R"({"profiles": {}, "pfd": [{"type": "xbox"}]})")));
    EXPECT_FALSE(lacks_java_profile(token(R"({"profiles": {"mc": "id"}})")));
    EXPECT_FALSE(lacks_java_profile(token(R"({"pfd": [{"type": "mc"}]})")));
    EXPECT_FALSE(lacks_java_profile("opaque"));
}

TEST_F(Accounts, EachXboxRefusalIsNamedInBothLanguages) {
    struct Case {
        const char* reply;
        const char* english;
        const char* czech;
    };
    const Case cases[] = {
        {R"({"XErr": 2148916229, "Message": "", "Redirect": "https://account.xbox.com/"})",
         "This child account can't play online until an adult allows it in the Microsoft family settings.",
         "Tenhle dětský účet nesmí hrát online, dokud to dospělý nepovolí v nastavení rodiny Microsoft."},
        {R"({"XErr": 2148916234, "Message": "", "Redirect": "https://www.xbox.com/"})",
         "This account hasn't accepted the Xbox terms yet. Sign in once at xbox.com and try again.",
         "Účet ještě nepřijal podmínky Xboxu. Přihlas se jednou na xbox.com a zkus to znovu."},
        {R"({"XErr": 2148916238})", "An adult has to add this child account to a Microsoft family first.",
         "Dětský účet musí dospělý nejdřív přidat do rodiny Microsoft."},
        {R"({"XErr": 2148916240, "Message": " Try later. "})",
         "Xbox Live refused the sign-in (XErr 2148916240): Try later.",
         "Xbox Live odmítl přihlášení (XErr 2148916240): Try later."},
        {R"({"XErr": 2148916240, "Message": ""})", "Xbox Live refused the sign-in (XErr 2148916240)",
         "Xbox Live odmítl přihlášení (XErr 2148916240)"},
    };
    for (const auto& [reply, english, czech] : cases) {
        EXPECT_EQ(xbox_refusal(parse_json(reply)), english) << reply;
        update_settings([](Settings& settings) { settings.language = "cs"; });
        EXPECT_EQ(xbox_refusal(parse_json(reply)), czech) << reply;
        update_settings([](Settings& settings) { settings.language = "en"; });
    }
    EXPECT_EQ(xbox_refusal(parse_json(R"({"Token": "t"})")), std::nullopt);
    EXPECT_EQ(xbox_refusal(nullptr), std::nullopt);
}

}  // namespace
}  // namespace qm::test
