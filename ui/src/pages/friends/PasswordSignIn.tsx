import { useState } from "react";
import { Button, Chip, ErrorNotice, SkeletonList, TextInput } from "../../components";
import { social } from "../../host";
import { tr, useAsync } from "../../runtime";
import { useSignIn } from "./useSignIn";

const SHORTEST_PASSWORD = 6;

function PasswordForm({ name }: { name: string }) {
  const [register, setRegister] = useState(false);
  const [password, setPassword] = useState("");
  const [repeated, setRepeated] = useState("");
  const { signIn, busy, error } = useSignIn(() => social.loginPassword(password, register));
  const differ = register && password !== repeated;
  const complete = password.length >= SHORTEST_PASSWORD && !differ;
  const field = { type: "password", onEnter: () => complete && !busy && signIn() };

  return (
    <>
      <h2>{tr(`Přátelé a chat pro ${name}`, `Friends and chat for ${name}`)}</h2>
      <p>
        {tr(
          "Offline účet neověří Mojang, proto si k němu vytvoř heslo. Jméno si nikdo jiný nevezme a přihlásíš se na jakémkoliv PC. Stačí jednou — launcher si přihlášení zapamatuje.",
          "Mojang can't verify an offline account, so give it a password. Nobody else can take the name and you can sign in on any PC. Only once — the launcher remembers it.",
        )}
      </p>
      <div className="inline">
        <Chip on={!register} onClick={() => setRegister(false)}>
          {tr("Už mám heslo", "I have a password")}
        </Chip>
        <Chip on={register} onClick={() => setRegister(true)}>
          {tr("Vytvořit účet", "Create account")}
        </Chip>
      </div>
      <TextInput
        {...field}
        autoFocus
        placeholder={tr("Heslo (aspoň 6 znaků)", "Password (at least 6 characters)")}
        value={password}
        onChange={setPassword}
      />
      {register && (
        <TextInput
          {...field}
          placeholder={tr("Heslo znovu", "Password again")}
          value={repeated}
          onChange={setRepeated}
        />
      )}
      {differ && password && repeated && (
        <span className="small error-text">{tr("Hesla se neshodují", "The passwords don't match")}</span>
      )}
      <Button variant="primary" icon="key" busy={busy} disabled={!complete} onClick={signIn}>
        {register ? tr("Vytvořit a přihlásit", "Create and sign in") : tr("Přihlásit se", "Sign in")}
      </Button>
      <ErrorNotice error={error} />
    </>
  );
}

/** For an offline account. Its remembered sign-in is tried before the password is asked for. */
export function PasswordSignIn({ name }: { name: string }) {
  const remembered = useAsync(social.login, []);
  return (
    <section className="card pad stack friends-sign-in">
      {remembered.loading ? <SkeletonList rows={2} /> : <PasswordForm name={name} />}
    </section>
  );
}
