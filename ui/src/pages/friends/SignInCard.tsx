import { Button, ErrorNotice } from "../../components";
import { social } from "../../host";
import { tr } from "../../runtime";
import { useSignIn } from "./useSignIn";

export function SignInCard() {
  const { signIn, busy, error } = useSignIn(social.login);
  return (
    <section className="card pad stack friends-sign-in">
      <h2>{tr("Přátelé a chat v Quelmar Clientu", "Friends and chat in Quelmar Client")}</h2>
      <p>
        {tr(
          "Přidávej kamarády podle jejich Minecraft jména, piš si, posílej klipy a modpacky a zvi je do hry. Přihlášení ověří tvůj Minecraft účet stejně jako připojení na server — heslo ani token nikdo neuvidí.",
          "Add friends by their Minecraft name, chat, send clips and modpacks and invite them to play. Signing in verifies your Minecraft account the same way joining a server does — nobody sees your password or token.",
        )}
      </p>
      <Button variant="primary" icon="users" busy={busy} onClick={signIn}>
        {tr("Přihlásit se", "Sign in")}
      </Button>
      <ErrorNotice error={error} />
    </section>
  );
}
