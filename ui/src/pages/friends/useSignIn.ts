import { useState } from "react";
import { errText, useAction } from "../../runtime";

/** A sign-in whose failure stays on the card. Success needs no answer: "signed-in" turns the page. */
export function useSignIn(attempt: () => Promise<unknown>) {
  const [error, setError] = useState<string | null>(null);
  const [busy, run] = useAction((failure) => setError(errText(failure)));

  function signIn() {
    setError(null);
    run(attempt);
  }

  return { signIn, busy, error };
}
