// Day 1: first contact, the meadow, the road, the town of Wendle's Ford, the night.
// Sillo types in lowercase and fast; Brannoc in full sentences. They share one phone.

== 1 first contact
X 2 #bgm3A01
S 4 | hello?
S 3 | hello hello
S 6 | ok the message says delivered. so someone is there
S 5 | please be a person and not a bank
N 3 | A new contact has found you.
S 8 | sorry this is weird. this is the only chat in this app and it's you
S 4 | so. hi
? default=100 wait=3600
 a 100 | Who is this? | hi? ~ who is this?
 b 101 | Wrong number, sorry. | sorry, ~ I think you have the wrong number

== 100 Sillo introduces herself
S 4 | sillo. my name's sillo
S 5 | i'm with brannoc, he's my friend, he's here, he's fine. mostly
S 6 | we don't know where we are. that's the short version
-> 102

== 101 please don't go
S 3 | NO
S 3 | wait wait wait
S 5 | don't go. you're the only one who answers
S 7 | i tried 112. i tried my mum. i tried the pizza place. only you
S 4 | i'm sillo. hi. please stay
-> 102

== 102 Brannoc takes the phone
S 8 | brannoc wants the phone. hold on
B 10 | Good evening. This is Brannoc. Please forgive Sillo, she has had a trying hour.
B 7 | We are in a field. The grass comes up to my knees and it is violet.
B 6 | Not purple. Violet. I checked the difference once.
S 4 | he did
B 6 | We were walking home from the late shift. Then we were not.
?
 a 105 | Send me a photo. | can you send me a photo?
 b 106 | Are you hurt? | are you two okay? ~ anyone hurt?

== 105 the sky
S 5 | hang on
S 20 | ok look up with me
X 3 #pic1
S 3 | TWO
S 3 | MOONS
B 8 | The small one is moving faster than the large one. I have been watching it.
S 5 | he's been watching it for ten minutes instead of panicking
-> 109

== 106 bruises
B 6 | We are unhurt. Thank you for asking.
S 4 | i scraped my hand
B 6 | She scraped her hand on the grass. The grass is sharp at the edges.
S 7 | also there are two moons but sure, let's talk about my hand
-> 109

== 109 theories
B 8 | I have a theory about what happened to us.
S 3 | oh no
B 9 | There was a streetlamp on Carrow Lane. It went out, and then it became very bright.
B 6 | Too bright. Then we were here.
B 6 | I believe we have been summoned.
S 5 | i believe we've been mugged by physics
?
 a 110 | Maybe you're dreaming. | maybe you're dreaming? ~ both of you?
 b 112 | Summoned?! Like in a story? | summoned?! ~ like in the stories?

== 110 not a dream
S 5 | i pinched him. he yelped
B 5 | She pinched me very hard.
S 8 | dreams don't have a phone battery that says 61% and won't go down
-> 113

== 112 like in the stories
B 6 | Exactly like in the stories!
B 8 | A chosen one, a destiny, perhaps a sword. I have read a great many of these.
S 6 | he's read ALL of them. he has a shelf
S 7 | a shelf of books about people who fall into other worlds. and now look
-> 113

== 113 something in the grass
S 40 | ok something is moving in the grass
S 3 | something big
B 5 | It is coming towards us. Slowly.
S 4 | what do we do
S 3 | quick
? default=116 wait=25 prompt=1
 a 115 | Run! | RUN
 b 116 | Stay still! | stay still! ~ don't move

== 115 run
#-5
S 3 | RUNNING
S 20 | ok we ran
-> 9901

== 9901 bad luck: the thorn hedge
#+j
B 12 | Report: we ran directly into a hedge.
B 6 | The hedge has thorns. The thorns are the size of my thumb.
S 8 | my jacket is staying in the hedge. the hedge has earned it
S 8 | the big thing walked past. it didn't even look at us. it looked like a sheep made of moss
-> 118

== 116 stay still
#+5
S 30 | we're lying flat in the grass
S 20 | it's right next to us
S 12 | it's. a sheep?
B 8 | It is a sheep made of moss, the size of a car. It is eating the violet grass.
S 6 | it just burped at me
B 6 | We are safe. Your advice was sound.
-> 118

== 118 a road and a light
S 2m | ok we walked to the top of the hill
S 6 | there's a road down there. like a proper dirt road with cart tracks
B 7 | And a light, further east, moving. A lantern, perhaps.
S 5 | or a monster with a lantern
?
 a 119 | Follow the road. | follow the road, ~ roads go places
 b 120 | Go towards the light. | go towards the light

== 119 the road
S 3m | road update: it's a road
B 8 | There are hoof prints, but the hooves had three toes. I am choosing not to think about it.
S 8 | the light is coming along the road towards us anyway
-> 121

== 120 the light
S 3m | we walked towards the light
S 5 | sillo's tip: don't walk towards lights
S 6 | it's a cart. a lantern on a cart
-> 121

== 121 Tamsin
S 20 | the cart stopped
S 7 | the driver is a woman with FOX EARS
S 3 | real ones
S 5 | they moved when she looked at us
B 9 | She asked whether we were lost. We understood her. I do not know why we understood her.
B 7 | Her name is Tamsin Reddle. She sells lamp oil.
?
 a 122 | Ask for a photo with her! | ask if you can take a photo with her!!
 b 125 | Don't stare, be polite. | don't stare, ~ be polite

== 122 photo with Tamsin
S 6 | i asked. she laughed
S 15 | she said yes if she gets to hold the "little glass window"
X 3 #pic2
S 5 | LOOK AT HER
B 7 | She has asked whether you live inside the glass. I said you do not. I hope that is true.
-> 126

== 125 polite
B 7 | We are being polite. I bowed. Sillo says I overdid it.
S 4 | he bowed like a butler
S 6 | tamsin bowed back though so who knows
-> 126

== 126 the ride
B 8 | Tamsin is going to the town of Wendle's Ford. She has offered us a ride.
S 5 | we're on the cart. it smells of oil and apples
S 8 | the horse is not a horse. i'm not going to describe it
S 15m | ok the ride is long. i've been staring at the phone
S 8 | the app we're talking in. it doesn't have a name
S 8 | the icon is a blank circle. i never installed it
B 6 | It was on the phone when we arrived. It is the only thing that works.
-> 151

== 151 the blank app
S 6 | what do i do with it
?
 a 153 | Check the phone settings. | check the settings? ~ it must say something
 b 154 | Tap the blank icon. | tap the blank icon

== 153 settings
S 8 | settings say: app name ____
S 6 | just a line. like a form nobody filled in
S 7 | version: "as many as needed". size: "enough"
-> 161

== 154 tapping the icon
S 6 | i tapped it. it got warm
B 5 | The phone, I mean. The whole phone got warm.
S 5 | something's loading
-> 161

== 161 the name
N 8 | Ossel: the bond is established. Thank you for answering.
X 1 #fx0016
S 6 | ok did you see that
S 5 | OSSEL. it has a name now
B 8 | Ossel. It sounds like a word from here. Tamsin flinched when I said it aloud.
S 8 | she says it's an old word. it means "the one who answers"
S 6 | so that's you then
-> 202

== 202 the town gate
S 10m | we're at the town. it has a WALL
B 8 | There is a guard at the gate. He is mostly wolf. He is asking our business.
S 5 | what do we say
?
 a 203 | Tell the truth. | tell the truth, ~ honesty is easier to remember
 b 204 | Say you're pilgrims. | say you're pilgrims, ~ everybody lets pilgrims in

== 203 the truth
#+4
B 10 | I told him we fell out of the sky. He looked at me for a very long time.
B 6 | Then he wrote something down and let us in.
S 7 | he wrote "two more". TWO MORE. what does that mean
-> 205

== 204 pilgrims
B 8 | I said we are pilgrims. He asked, pilgrims of what.
S 6 | i said "pilgrims of cheese"
B 6 | He let us in. I believe out of pity.
-> 205

== 205 Wendle's Ford
X 1 #bgm2A23
S 8 | ok the town is amazing
S 8 | lanterns everywhere. everyone has ears or a tail or horns. we're the weird ones
B 9 | Tamsin has gone to sell her oil. She told us to find the inn called the Bent Spoon.
S 5 | also we have no money
?
 a 207 | Go to the inn. | go to the inn, ~ before it gets late
 b 209 | Look around first. | look around first, ~ you might find something useful

== 207 to the inn
B 5 | Wise. We are going straight there.
S 9 | a kid just tried to sell me a live frog as a hat. we said no. the inn is right here
-> 211

== 209 the night market
#+8
S 6 | there's a night market!!
S 8 | someone is selling glowing fruit. someone is selling a box that screams
B 8 | I found a coin on the ground. It is square. It has a hole in the middle.
S 5 | we're rich. we have one (1) coin
-> 211

== 211 the Bent Spoon
B 9 | The innkeeper is a badger lady called Mossa. She is very small and very frightening.
S 8 | a room is two coins. we have one. or zero
S 6 | she says we can work for it
?
 a 212 | Sillo washes dishes. | sillo, wash the dishes, ~ you're faster
 b 214 | Brannoc sings for the guests. | brannoc should sing! ~ inns love a song

== 212 +S dishes
S 12 | DONE. 40 plates. 3 pots. one thing that might have been a ladle or a weapon
S 6 | mossa said i'm "not useless". i'm framing that
B 6 | I dried. She did the real work.
-> 215

== 214 +B the song
B 8 | I sang "The Ballad of the Brave Lamplighter". It is the only song I know all of.
S 7 | it was. loud
S 6 | they loved it?? a man with antlers cried
B 8 | Mossa said I have "a voice like a fog horn with feelings". We have a room.
-> 215

== 215 dinner
S 5 | she's feeding us too
S 15 #pic3
S | look at this
S 8 | it's a pie that's blue inside. it tastes like chicken and blackberries
B 6 | It is delicious. I have no words. I have many words, but none for this.
?
 a 217 | What's in it? | what's in it?
 b 218 | Save some for later! | save some for later, ~ you don't know when you'll eat next

== 217 what's in it
S 6 | i asked mossa
S 5 | she said "sky-hen"
S 4 | and then she winked
B 5 | We are not asking any further questions.
-> 221

== 218 saving some
#+6
B 8 | A sensible thought. I have wrapped a slice in a napkin.
S 6 | he put pie in his pocket. my hero
-> 221

== 221 the room
S 5m | ok we're in the room. it's tiny. it's perfect
B 8 | There is something in the corner. A shadow that does not belong to anything.
S 4 | don't say that
S 6 | it moved. it's the size of a cat. a cat made of ink
?
 a 222 | Turn on the light! | turn on the light!
 b 226 | Leave it be. | leave it alone, ~ it hasn't done anything

== 222 light
S 5 | i lit the lamp
S 6 | it's gone. there's nothing there
B 6 | There is a small smudge on the floor, like soot. Only that.
-> 227

== 226 +S leaving it be
B 7 | We are leaving it be. It is watching us. It has two very round eyes.
S 6 | it blinked at me. i blinked back. we're friends now or we're at war
-> 227

== 227 bedtime
S 8 | the phone still says 61%
S 8 | it hasn't moved all day. it charges itself, or it doesn't need to
B 8 | I am very tired. But I do not want to stop talking to you. That is strange, is it not?
?
 a 302 | Get some sleep. | get some sleep, ~ I'll be here tomorrow
 b 401 | Stay up and talk a bit. | stay up a bit, ~ tell me about yourselves

== 302 goodnight
B 6 | Then we will sleep. Goodnight, Ossel.
S 5 | he's calling you ossel now
S 4 | night
-> 603

== 401 +B staying up
#+9
B 8 | Then I will tell you something, if you will listen.
B 10 | I have a sister, Edda. She is nine. I walk her to school on Mondays.
B 8 | Tomorrow is a Monday. Or it would be, at home.
S 10 | he's been holding that in all day
B 8 | I am going to find the way back. Whatever this place asks of us.
S 6 | we. WE are going to find the way back
B 6 | We are. Goodnight, friend.
-> 602

== 602 bad luck: the window
S 40m | UPDATE
S 5 | brannoc got up to get water in the dark
S 7 | he opened the wrong door. the wrong door was the window
B 8 | I have fallen into the rain barrel below the window. I am fine. I am wet.
S 8 | mossa heard the splash and shouted at us for eleven minutes
-> 603

== 603 three in the morning
X 3h @night #bgm6100
S 4 | are you awake
S 6 | someone's in our room
S 5 | small. going through brannoc's boots
B 5 | I am awake. I see him.
? default=605 wait=30 prompt=1
 a 604 | Grab him! | grab him!
 b 605 | Let him talk. | wait, ~ let him talk

== 604 +B grabbing the thief
B 5 | I lunged.
B 6 | I missed and hit the bed frame. He is sitting on my back now.
S 6 | it's a kid. a cat kid. he's like ten
-> 606

== 605 +S letting him talk
#+3
S 6 | i said hi. he froze
S 7 | it's a kid. cat ears, bare feet, a very guilty face
-> 606

== 606 Pim
S 8 | his name is pim. he says he's sorry. he says his sister is sick
B 8 | He was looking for something to sell. He thought sky people carry gold.
S 5 | sky people. that's us apparently
? default=607 wait=50 prompt=1
 a 607 | Give him something to eat. | give him something to eat, ~ he looks starving
 b 608 | Give him something to sell. | give him something he can sell

// the slice saved at dinner, or none
== 607 something to eat
if 6>0 6071 6072

== 6071 the pie
B 7 | I gave him the pie. It was squashed. He ate it in four bites.
S 5 | he's smiling now. he has one fang
-> 609

== 6072 bread from the kitchen
B 9 | We had no food left, so I went down to the kitchen and begged Mossa for a heel of bread. He ate it in four bites.
S 5 | he's smiling now. he has one fang
-> 609

// the coin found at the night market, or none
== 608 something to sell
if 8>0 6081 6082

== 6081 the coin
S 6 | gave him our one coin
S 7 | he looked at it like it was a kingdom
B 6 | We are poor again. It feels correct.
-> 609

== 6082 the button
S 7 | we don't have a coin. brannoc gave him the brass button off his coat
S 7 | he looked at it like it was a kingdom
B 6 | I am one button poorer. It feels correct.
-> 609

== 609 what Pim knows
B 8 | He says we are not the first. He says there was a light tonight, just after dark, over the Sleeping Tower.
S 6 | same time we came
? default=610 wait=50 prompt=1
 a 610 | Ask about the light. | ask about the light
 b 614 | Ask about the tower. | ask about the tower

== 610 the light
B 9 | He says the light fell like a star but slowly, and then it went out, like someone blowing on a candle.
S 7 | and everyone in town stopped talking about it the next morning. like they forgot
-> 615

== 614 the tower
S 7 | the sleeping tower is three days' walk north. nobody goes there
B 8 | There is a lantern at the top that used to burn all night. It has been dark for a year.
S 6 | "since the hush came," he said. what's the hush. he won't say
-> 615

== 615 the Watch
B 8 | Pim says the Watch is looking for sky people. He does not know why.
S 6 | he's leaving. through the window. he's very good at windows
? default=616 wait=50 prompt=1
 a 616 | Lock the door. | lock the door, ~ and the window
 b 617 | Leave it open for Pim. | leave the window open, ~ in case pim needs somewhere

== 616 locked
B 6 | Locked. I have put a chair under the handle as well.
S 5 | he's put a chair under the handle
-> 618

== 617 open window
#+3
S 6 | window open
S 30m | pim came back
S 8 | he left something on the sill. a flat stone with a mark on it
B 7 | The mark is a shape I do not know. It is warm to the touch.
-> 623

== 623 the stone
S 8 | i'm keeping it under my pillow. don't judge me
B 6 | She is keeping it under her pillow.
-> 618

== 618 sleep at last
B 8 | We will sleep now. Truly this time.
S 5 | goodnight ossel
-> 702

== 702 four in the morning
X 2h @night #bgm4B01
S 5 | hey
S 5 | why did you send that
R 1 | Ves ilir ossel. Ves ilir tamar.
S 6 | that. the squiggles. that's from you
? default=705 wait=50 prompt=1
 a 703 | I didn't send that. | I didn't send anything
 b 705 | What does it say? | what does it say?

== 703 not me
S 6 | it's on your side of the chat
S 7 | it says sent by you. it has your little tick
B 8 | Then something is speaking through you. Or through the app.
-> 706

== 705 what it says
S 6 | i don't know
S 7 | but the phone got hot in my hand when it arrived
B 6 | Like it recognised the words.
-> 706

== 706 Brannoc's dream
B 10 | I must tell you both something. I was dreaming when the message came.
B 8 | I was at the top of a tower. There was a lantern, and it was cold.
B 8 | A voice said: "the one who answers will answer again."
? default=707 wait=50 prompt=1
 a 707 | It's just a dream. | it was just a dream, ~ you had a long day
 b 709 | That's the tower Pim talked about. | that's the sleeping tower, ~ the one pim talked about

== 707 just a dream
B 7 | Perhaps. I would like it to be.
S 6 | i'd like it to be too
-> 710

== 709 the same tower
S 6 | it has to be
B 7 | Then we know where to go. North, three days.
-> 710

== 710 the window
S 6 | something's happening outside
B 8 | The sky over the north has gone very dark, darker than night. The stars there are gone.
S 5 | it's like a hole
? default=711 wait=50 prompt=1
 a 711 | Get away from the window. | get away from the window
 b 712 | Take a closer look. | what else can you see?

== 711 away from the window
S 5 | done. under the blanket. like a professional
B 6 | Sillo is under the blanket. I am watching from the bed.
-> 713

== 712 a closer look
B 9 | Something is moving inside the dark. Like the surface of water when a fish turns.
S 5 | it's quiet. i can't hear the crickets anymore. they stopped
-> 713

== 713 the hush
S 8 | the whole street went silent. even the dogs
B 8 | This is what Pim meant. The hush.
S 5 | ossel. stay with us
? default=715 wait=50 prompt=1
 a 714 | I'm here. | I'm here, ~ I'm not going anywhere
 b 715 | Talk to me until it passes. | keep talking to me, ~ until it passes

== 714 +S I'm here
S 4 | ok
S 5 | ok. thank you
S 20 | the crickets are back
-> 719

== 715 +B talking until it passes
B 8 | Then I will tell you about the Brave Lamplighter. It is a long ballad.
S 4 | oh no
B 20 | Verse one. There was a lamplighter in a town of fog...
S 10 | the crickets are back. he's on verse six. i'm so sleepy
-> 719

== 719 dawn is close
B 8 | It has passed. We will sleep until the sun comes up.
S 5 | don't go anywhere ok
X 5h @night
-> 822
