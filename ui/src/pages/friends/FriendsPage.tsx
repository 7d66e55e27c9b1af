import { ErrorNotice, Page, PageHeader, SkeletonList } from "../../components";
import { social } from "../../host";
import { tr, useAsync, useHostEvent, useStore } from "../../runtime";
import { FriendsHub } from "./FriendsHub";
import { PasswordSignIn } from "./PasswordSignIn";
import { ServerNeeded } from "./ServerNeeded";
import { SignInCard } from "./SignInCard";
import "./friends.css";

function SignIn() {
  const account = useStore((state) => state.activeAccount);
  if (account?.kind !== "offline") return <SignInCard />;
  return <PasswordSignIn key={account.id} name={account.username} />;
}

export function FriendsPage() {
  const { data: status, error, reload } = useAsync(social.status, []);
  useHostEvent("social-event", ({ type }) => {
    if (type === "signed-in" || type === "signed-out") reload();
  });

  if (status?.signedIn) return <FriendsHub key={status.uuid} ownUuid={status.uuid ?? ""} />;
  return (
    <Page>
      <PageHeader title={tr("Přátelé", "Friends")} />
      <ServerNeeded icon="users">
        <ErrorNotice error={error} onRetry={reload} />
        {status ? <SignIn /> : !error && <SkeletonList />}
      </ServerNeeded>
    </Page>
  );
}
